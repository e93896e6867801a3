#pragma once
// Text across the JNI boundary. Java hands in modified UTF-8; the engine's text is UTF-8 of any
// content, so outgoing strings are built from UTF-16 rather than with NewStringUTF.

#include <jni.h>

#include <string>

namespace mgjni {

// Copies a Java string and releases the Java characters; null gives "".
std::string copyJavaString(JNIEnv* env, jstring text);

// A Java string from UTF-8 bytes: invalid sequences become U+FFFD, characters beyond the BMP
// surrogate pairs. Null on failure (the JVM then has an exception pending, or the text is too long).
jstring newJavaString(JNIEnv* env, const std::string& utf8);

}  // namespace mgjni

// The JNI entry points of libmindgates.so: the natives of app.mindgates.HostActivity (the host
// bridge) and of app.mindgates.EngineView (the engine's view), and the host channel that calls
// HostActivity.onRequest. The class and method are looked up once, when the JVM loads the
// library; every local reference made here is deleted, and no C++ exception crosses into Java.

#include <jni.h>

#include <climits>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <string>

#include "GameApplication.h"
#include "HostChannel.h"
#include "PlatformInterface.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "util/GameLog.h"

namespace {

const char* const kHostClass = "app/mindgates/HostActivity";
const char* const kOnRequestSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V";

JavaVM* g_vm = nullptr;
jclass g_hostClass = nullptr;     // global reference
jmethodID g_onRequest = nullptr;  // null when the host class has no such method

JNIEnv* currentEnv() {
    if (!g_vm) return nullptr;
    void* env = nullptr;
    if (g_vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

// Copies a Java string (modified UTF-8) and releases the Java characters; null gives "".
std::string copyJavaString(JNIEnv* env, jstring text) {
    if (!text) return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return std::string();  // out of memory: the JVM has an exception pending
    const jsize length = env->GetStringUTFLength(text);
    std::string copy(chars, static_cast<size_t>(length));
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// A Java string from UTF-8 bytes of any content: invalid sequences become U+FFFD, characters
// beyond the BMP surrogate pairs. (NewStringUTF would need modified UTF-8.) Null on failure.
jstring newJavaString(JNIEnv* env, const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            cp = ((c & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu);
            len = 2;
            if (cp < 0x80) cp = 0xFFFD;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < n && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80) {
            cp = ((c & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu);
            len = 3;
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        } else if ((c & 0xF8) == 0xF0 && i + 3 < n && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80 &&
                   (p[i + 3] & 0xC0) == 0x80) {
            cp = ((c & 0x07u) << 18) | ((p[i + 1] & 0x3Fu) << 12) | ((p[i + 2] & 0x3Fu) << 6) | (p[i + 3] & 0x3Fu);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        i += len;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    if (out.size() > static_cast<size_t>(INT32_MAX)) return nullptr;  // beyond what a jsize counts
    return env->NewString(reinterpret_cast<const jchar*>(out.data()), static_cast<jsize>(out.size()));
}

class JniHostChannel : public HostChannel {
public:
    bool sendRequest(const std::string& userId, const std::string& gameId, const std::string& gate, int stars,
                     const std::string& extra) override {
        JNIEnv* env = currentEnv();
        if (!env || !g_hostClass || !g_onRequest) return false;
        jstring jUser = newJavaString(env, userId);
        jstring jGame = newJavaString(env, gameId);
        jstring jGate = newJavaString(env, gate);
        jstring jExtra = newJavaString(env, extra);
        const bool built = jUser && jGame && jGate && jExtra;
        if (built) {
            env->CallStaticVoidMethod(g_hostClass, g_onRequest, jUser, jGame, jGate, static_cast<jint>(stars), jExtra);
        } else {
            // Nothing reached the host: say so instead of reporting a request that was not made.
            GAME_LOG("request not sent: its Java strings could not be built");
        }
        if (env->ExceptionCheck()) {
            // The host's handler threw: report it and keep the engine running.
            env->ExceptionDescribe();
            env->ExceptionClear();
            GAME_LOG("onRequest threw an exception");
        }
        if (jUser) env->DeleteLocalRef(jUser);
        if (jGame) env->DeleteLocalRef(jGame);
        if (jGate) env->DeleteLocalRef(jGate);
        if (jExtra) env->DeleteLocalRef(jExtra);
        return built;
    }
};

// Runs `body`; a C++ exception stops here with a log line instead of unwinding into the JVM.
template <typename Body>
void guarded(const char* entry, Body body) {
    try {
        body();
    } catch (const std::exception& e) {
        engine::log("%s: %s", entry, e.what());
    } catch (...) {
        engine::log("%s: unknown exception", entry);
    }
}

JniHostChannel g_channel;
std::unique_ptr<GameApplication> g_app;
bool g_started = false;

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    g_vm = vm;
    JNIEnv* env = currentEnv();
    if (!env) return JNI_VERSION_1_6;
    jclass local = env->FindClass(kHostClass);
    if (!local) {
        env->ExceptionClear();
    } else {
        g_hostClass = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        g_onRequest = env->GetStaticMethodID(g_hostClass, "onRequest", kOnRequestSignature);
        if (!g_onRequest) env->ExceptionClear();
    }
    // Loaded by a JVM: requests go to the Java host.
    PlatformInterface::setHostChannel(&g_channel);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNI_OnUnload(JavaVM*, void*) {
    PlatformInterface::setHostChannel(nullptr);
    if (JNIEnv* env = currentEnv()) {
        if (g_hostClass) env->DeleteGlobalRef(g_hostClass);
    }
    g_hostClass = nullptr;
    g_onRequest = nullptr;
    g_vm = nullptr;
}

// ---- HostActivity ----

JNIEXPORT void JNICALL Java_app_mindgates_HostActivity_setGameId(JNIEnv*, jclass, jint gameId) {
    guarded("setGameId", [&] {
        engine::log("%s", "setGameId");
        PlatformInterface::setGameId(gameId);
    });
}

JNIEXPORT void JNICALL Java_app_mindgates_HostActivity_setGameData(JNIEnv* env, jclass, jstring data) {
    guarded("setGameData", [&] {
        engine::log("%s", "setGameData");
        const std::string copy = copyJavaString(env, data);
        PlatformInterface::setGameData(copy.c_str());
    });
}

JNIEXPORT void JNICALL Java_app_mindgates_HostActivity_onResponse(JNIEnv* env, jclass, jstring reply) {
    guarded("onResponse", [&] {
        engine::log("%s", "onResponse");
        const std::string copy = copyJavaString(env, reply);
        PlatformInterface::onResponse(copy.c_str());
    });
}

JNIEXPORT void JNICALL Java_app_mindgates_HostActivity_superEnd(JNIEnv*, jclass) {
    guarded("superEnd", [&] {
        engine::log("%s", "superEnd");
        engine::Director::getInstance()->end();
    });
}

// ---- EngineView ----

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativeInit(JNIEnv* env, jclass, jint width, jint height,
                                                                jstring resourceDir, jstring dataDir) {
    guarded("nativeInit", [&] {
        if (g_started) return;
        const std::string resources = copyJavaString(env, resourceDir);
        const std::string data = copyJavaString(env, dataDir);
        if (!g_app) {
            // The start hook: one line under the tag "main", then the application.
            engine::log("main: %s", "start hook, creating the application");
            g_app.reset(new GameApplication());
        }
        g_started = engine::glue::start(width, height, resources, data, nullptr);
    });
}

JNIEXPORT jboolean JNICALL Java_app_mindgates_EngineView_nativeFrame(JNIEnv*, jclass, jfloat dt) {
    bool drew = false;
    guarded("nativeFrame", [&] {
        if (g_started) drew = engine::glue::frame(dt);
    });
    return drew ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jfloat JNICALL Java_app_mindgates_EngineView_nativeSecondsUntilWork(JNIEnv*, jclass) {
    float seconds = std::numeric_limits<float>::infinity();
    guarded("nativeSecondsUntilWork", [&] {
        if (g_started) seconds = engine::glue::secondsUntilWork();
    });
    return seconds;
}

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x,
                                                                 jfloat y) {
    guarded("nativeTouch", [&] {
        if (g_started) engine::glue::touch(phase, id, x, y);
    });
}

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativeKey(JNIEnv*, jclass, jint keyCode) {
    guarded("nativeKey", [&] {
        if (g_started) engine::glue::key(keyCode);
    });
}

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativePause(JNIEnv*, jclass) {
    guarded("nativePause", [&] {
        if (g_started) engine::glue::pause();
    });
}

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativeResume(JNIEnv*, jclass) {
    guarded("nativeResume", [&] {
        if (g_started) engine::glue::resume();
    });
}

JNIEXPORT jstring JNICALL Java_app_mindgates_EngineView_nativeDump(JNIEnv* env, jclass) {
    jstring text = nullptr;
    guarded("nativeDump", [&] { text = newJavaString(env, g_started ? engine::glue::dump() : std::string()); });
    return text;
}

JNIEXPORT jboolean JNICALL Java_app_mindgates_EngineView_nativeEnded(JNIEnv*, jclass) {
    return g_started && engine::glue::ended() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"

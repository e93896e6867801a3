// The JNI entry points of libmindgates.so: the natives of app.mindgates.HostActivity (the host
// bridge) and of app.mindgates.EngineView (the engine's view, a GLSurfaceView). Every call comes
// on the host's GL thread, the engine's thread. The host class and its method are looked up once,
// when the JVM loads the library; every local reference made here is deleted, and no C++
// exception crosses into Java.

#include <jni.h>

#include <exception>
#include <limits>
#include <string>

#include "EngineSession.h"
#include "JavaHost.h"
#include "JavaText.h"
#include "PlatformInterface.h"
#include "engine/base/Log.h"
#include "engine/platform/Glue.h"

namespace {

mgjni::JavaHost g_host;

mgjni::EngineSession& session() {
    static mgjni::EngineSession s;
    return s;
}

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

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    g_host.attach(vm);
    // Loaded by a JVM: requests go to the Java host.
    PlatformInterface::setHostChannel(&g_host);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNI_OnUnload(JavaVM*, void*) {
    PlatformInterface::setHostChannel(nullptr);
    g_host.detach();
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
        const std::string copy = mgjni::copyJavaString(env, data);
        PlatformInterface::setGameData(copy.c_str());
    });
}

JNIEXPORT void JNICALL Java_app_mindgates_HostActivity_onResponse(JNIEnv* env, jclass, jstring reply) {
    guarded("onResponse", [&] {
        engine::log("%s", "onResponse");
        const std::string copy = mgjni::copyJavaString(env, reply);
        PlatformInterface::onResponse(copy.c_str());
    });
}

JNIEXPORT void JNICALL Java_app_mindgates_HostActivity_superEnd(JNIEnv*, jclass) {
    guarded("superEnd", [&] {
        engine::log("%s", "superEnd");
        session().end();
    });
}

// ---- EngineView ----

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativeInit(JNIEnv* env, jclass, jint width, jint height,
                                                                jstring resourceDir, jstring dataDir) {
    guarded("nativeInit", [&] {
        const std::string resources = mgjni::copyJavaString(env, resourceDir);
        const std::string data = mgjni::copyJavaString(env, dataDir);
        session().start(width, height, resources, data);
    });
}

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativeSurfaceCreated(JNIEnv*, jclass) {
    guarded("nativeSurfaceCreated", [&] { session().surfaceCreated(); });
}

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativeSurfaceChanged(JNIEnv*, jclass, jint width, jint height) {
    guarded("nativeSurfaceChanged", [&] { session().surfaceChanged(width, height); });
}

JNIEXPORT jboolean JNICALL Java_app_mindgates_EngineView_nativeFrame(JNIEnv*, jclass, jfloat dt) {
    bool changed = false;
    guarded("nativeFrame", [&] { changed = session().frame(dt); });
    return changed ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jfloat JNICALL Java_app_mindgates_EngineView_nativeSecondsUntilWork(JNIEnv*, jclass) {
    float seconds = std::numeric_limits<float>::infinity();
    guarded("nativeSecondsUntilWork", [&] { seconds = engine::glue::secondsUntilWork(); });
    return seconds;
}

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x,
                                                                 jfloat y) {
    guarded("nativeTouch", [&] { engine::glue::touch(phase, id, x, y); });
}

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativeKey(JNIEnv*, jclass, jint keyCode) {
    guarded("nativeKey", [&] { engine::glue::key(keyCode); });
}

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativePause(JNIEnv*, jclass) {
    guarded("nativePause", [&] { engine::glue::pause(); });
}

JNIEXPORT void JNICALL Java_app_mindgates_EngineView_nativeResume(JNIEnv*, jclass) {
    guarded("nativeResume", [&] { engine::glue::resume(); });
}

JNIEXPORT jstring JNICALL Java_app_mindgates_EngineView_nativeDump(JNIEnv* env, jclass) {
    jstring text = nullptr;
    guarded("nativeDump", [&] { text = mgjni::newJavaString(env, engine::glue::dump()); });
    return text;
}

JNIEXPORT jboolean JNICALL Java_app_mindgates_EngineView_nativeEnded(JNIEnv*, jclass) {
    return session().ended() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"

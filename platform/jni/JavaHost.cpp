/*
 * Forwards level results from the engine to a static Java method. attach() caches the VM, class
 * and method ID that sendRequest() later uses, so it has to run first; detach() drops them. A
 * failed lookup leaves null pointers behind, and sendRequest() then returns false without calling
 * Java.
 */
#include "JavaHost.h"

#include "JavaText.h"
#include "util/GameLog.h"

namespace mgjni {

namespace {

const char* const kHostClass = "app/mindgates/HostActivity";
// Four strings with an int before the last, returning void; the arguments in sendRequest() follow
// this order.
const char* const kOnRequestSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V";

}  // namespace

JNIEnv* JavaHost::currentEnv() const {
    if (!m_vm) return nullptr;
    void* env = nullptr;
    if (m_vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

void JavaHost::attach(JavaVM* vm) {
    m_vm = vm;
    JNIEnv* env = currentEnv();
    if (!env) return;
    jclass local = env->FindClass(kHostClass);
    if (!local) {
        env->ExceptionClear();
        return;
    }
    // The local reference ends with the native call; the global one keeps the class loaded, and
    // with it the method ID valid.
    m_class = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!m_class) return;
    m_onRequest = env->GetStaticMethodID(m_class, "onRequest", kOnRequestSignature);
    if (!m_onRequest) env->ExceptionClear();
}

void JavaHost::detach() {
    // Comes before the fields are cleared, because currentEnv() needs m_vm.
    if (JNIEnv* env = currentEnv()) {
        if (m_class) env->DeleteGlobalRef(m_class);
    }
    m_class = nullptr;
    m_onRequest = nullptr;
    m_vm = nullptr;
}

bool JavaHost::sendRequest(const std::string& userId, const std::string& gameId, const std::string& gate, int stars,
                           const std::string& extra) {
    JNIEnv* env = currentEnv();
    if (!env || !m_class || !m_onRequest) return false;
    jstring jUser = newJavaString(env, userId);
    jstring jGame = newJavaString(env, gameId);
    jstring jGate = newJavaString(env, gate);
    jstring jExtra = newJavaString(env, extra);
    const bool built = jUser && jGame && jGate && jExtra;
    if (built) {
        env->CallStaticVoidMethod(m_class, m_onRequest, jUser, jGame, jGate, static_cast<jint>(stars), jExtra);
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
    // True means the call was made, even when the handler then threw.
    return built;
}

}  // namespace mgjni

#pragma once
// The Java host class, app.mindgates.HostActivity, as the library reaches it: its class and its
// static onRequest method are looked up once when the JVM loads the library, and every level
// result goes to that method on the calling thread (the engine's, which is the host's GL thread).

#include <jni.h>

#include <string>

#include "HostChannel.h"

namespace mgjni {

class JavaHost final : public HostChannel {
public:
    // At JNI_OnLoad: keeps the VM, a global reference to the host class and the method (null when
    // the class has no onRequest of the right signature; requests then log " not found onRequest").
    void attach(JavaVM* vm);
    // At JNI_OnUnload: drops the global reference.
    void detach();

    bool sendRequest(const std::string& userId, const std::string& gameId, const std::string& gate, int stars,
                     const std::string& extra) override;

private:
    JNIEnv* currentEnv() const;

    JavaVM* m_vm = nullptr;
    jclass m_class = nullptr;  // global reference
    jmethodID m_onRequest = nullptr;
};

}  // namespace mgjni

#pragma once
// The host activity of a Java platform, reached through the Java Native Interface. A request
// reads the activity from a static field of the host class and calls its no-argument void
// method by name; any Java failure (no activity, no such method, an exception thrown by the host)
// is cleared so the game goes on. The host reports back through a static native method bound on
// the same class: `static native void <callbackMethod>(String objectName, String methodName)`.
#include <jni.h>

#include <string>

#include "engine/runtime/HostActivity.h"

namespace engine {

struct JniHostOptions {
    std::string hostClass = "game/host/HostPlayer";  // JNI form: slashes between packages
    std::string activityField = "currentActivity";    // static, of any object type
    std::string callbackMethod = "sendToGame";
};

class JniHostActivity : public HostActivity {
public:
    // Binds the callback on the host class at once, so construct this on a thread whose class
    // loader sees that class (the thread that loaded the game, or one the host created).
    JniHostActivity(JavaVM* vm, JniHostOptions options = {});
    ~JniHostActivity() override;

    bool Call(const std::string& method) override;
    // False when the host class was not found or has no such native method to bind.
    bool callbackBound() const { return callbackBound_; }

private:
    JNIEnv* Env() const;
    jclass HostClass(JNIEnv* env);
    jobject ReadActivity(JNIEnv* env, jclass host);

    JavaVM* vm_;
    JniHostOptions options_;
    jclass hostClass_ = nullptr;  // global reference, resolved on first success
    bool callbackBound_ = false;
};

}  // namespace engine

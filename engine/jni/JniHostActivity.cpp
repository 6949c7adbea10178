#include "engine/jni/JniHostActivity.h"

namespace engine {

namespace {

std::string Text(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// The host may call from any of its threads; posting hands the call to the game's thread.
void JNICALL SendToGame(JNIEnv* env, jclass, jstring objectName, jstring methodName) {
    std::string object = Text(env, objectName);
    std::string method = Text(env, methodName);
    if (!object.empty() && !method.empty()) HostActivity::Post(object, method);
}

// True (and nothing pending any more) when the last JNI call raised a Java exception.
bool Failed(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

JniHostActivity::JniHostActivity(JavaVM* vm, JniHostOptions options) : vm_(vm), options_(std::move(options)) {
    JNIEnv* env = Env();
    if (!env) return;
    jclass host = HostClass(env);
    if (!host) return;
    JNINativeMethod entry{const_cast<char*>(options_.callbackMethod.c_str()),
                          const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
                          reinterpret_cast<void*>(&SendToGame)};
    callbackBound_ = env->RegisterNatives(host, &entry, 1) == JNI_OK && !Failed(env);
}

JniHostActivity::~JniHostActivity() {
    // The native entry stays bound: it only posts, so it outlives this object safely.
    if (JNIEnv* env = hostClass_ ? Env() : nullptr) env->DeleteGlobalRef(hostClass_);
}

JNIEnv* JniHostActivity::Env() const {
    JNIEnv* env = nullptr;
    jint state = vm_ ? vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) : JNI_ERR;
    if (state == JNI_EDETACHED) {
#if defined(__ANDROID__)
        JNIEnv** out = &env;
#else
        void** out = reinterpret_cast<void**>(&env);
#endif
        state = vm_->AttachCurrentThread(out, nullptr);
    }
    return state == JNI_OK ? env : nullptr;
}

jclass JniHostActivity::HostClass(JNIEnv* env) {
    if (hostClass_) return hostClass_;
    jclass local = env->FindClass(options_.hostClass.c_str());
    if (Failed(env) || !local) return nullptr;
    hostClass_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return hostClass_;
}

// Reads the public static field by reflection, so its declared type does not matter (an
// instance field of that name reads as a failure, not as undefined behaviour).
jobject JniHostActivity::ReadActivity(JNIEnv* env, jclass host) {
    jmethodID getField = env->GetMethodID(env->GetObjectClass(host), "getField",
                                          "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    if (Failed(env) || !getField) return nullptr;
    jstring name = env->NewStringUTF(options_.activityField.c_str());
    if (Failed(env) || !name) return nullptr;
    jobject field = env->CallObjectMethod(host, getField, name);
    if (Failed(env) || !field) return nullptr;
    jmethodID get = env->GetMethodID(env->GetObjectClass(field), "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
    if (Failed(env) || !get) return nullptr;
    jobject activity = env->CallObjectMethod(field, get, nullptr);
    return Failed(env) ? nullptr : activity;
}

bool JniHostActivity::Call(const std::string& method) {
    JNIEnv* env = Env();
    if (!env) return false;
    if (env->PushLocalFrame(16) != JNI_OK) {
        env->ExceptionClear();
        return false;
    }
    bool made = false;
    jclass host = HostClass(env);
    if (jobject activity = host ? ReadActivity(env, host) : nullptr) {
        jclass type = env->GetObjectClass(activity);
        jmethodID id = env->GetMethodID(type, method.c_str(), "()V");
        if (!Failed(env) && id) {
            env->CallVoidMethod(activity, id);
            made = !Failed(env);
        }
    }
    env->PopLocalFrame(nullptr);  // releases the class, field and activity handles of this call
    return made;
}

}  // namespace engine

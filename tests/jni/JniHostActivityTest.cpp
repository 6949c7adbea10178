#include <gtest/gtest.h>

#include <jni.h>

#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/jni/JniHostActivity.h"
#include "engine/runtime/Engine.h"
#include "game/host/ADSS.h"

using namespace engine;

namespace {

// One virtual machine for the whole process, never destroyed.
JavaVM* Vm() {
    // Runs once, and a failed start stays null without a retry, as a process cannot hold a second
    // machine. Creation attaches the calling thread, which is why SetUp can use GetEnv straight
    // away.
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + STAND_IN_CLASSES;
        JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        return JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) == JNI_OK ? created : nullptr;
    }();
    return vm;
}

class JavaHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Vm(), nullptr);
        ASSERT_EQ(Vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8), JNI_OK);
        player = env->FindClass("game/host/HostPlayer");
        ASSERT_NE(player, nullptr);
        activityField = env->GetStaticFieldID(player, "currentActivity", "Ljava/lang/Object;");
        activity = env->NewGlobalRef(env->GetStaticObjectField(player, activityField));
        StaticVoid("clear");
        auto owned = std::make_unique<JniHostActivity>(Vm());
        // Install takes ownership, so host is a borrowed pointer that must not be used once
        // TearDown has installed null.
        host = owned.get();
        HostActivity::Install(std::move(owned));
    }
    void TearDown() override {
        HostActivity::Install(nullptr);
        // TearDown runs even when SetUp failed, and then either of these may still be null.
        if (!env || !player) return;
        env->SetStaticObjectField(player, activityField, activity);
        env->DeleteGlobalRef(activity);
        env->DeleteLocalRef(player);
    }

    void StaticVoid(const char* method) {
        env->CallStaticVoidMethod(player, env->GetStaticMethodID(player, method, "()V"));
        ASSERT_FALSE(env->ExceptionCheck());
    }
    // The host's requests so far, as "a,b,c".
    std::string Recorded() {
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(
            player, env->GetStaticMethodID(player, "recorded", "()Ljava/lang/String;")));
        if (env->ExceptionCheck() || !text) return "<failed>";
        const char* chars = env->GetStringUTFChars(text, nullptr);
        std::string copy(chars);
        env->ReleaseStringUTFChars(text, chars);
        env->DeleteLocalRef(text);
        return copy;
    }

    Engine engine;
    JNIEnv* env = nullptr;
    jclass player = nullptr;
    jfieldID activityField = nullptr;
    jobject activity = nullptr;
    JniHostActivity* host = nullptr;
};

// After each failure nothing is left pending in Java and the next request still goes through.
TEST_F(JavaHost, RequestsReachTheActivityAndFailuresAreCleared) {
    struct Case {
        const char* method;
        bool made;
        const char* recorded;
    } cases[] = {
        {"ShowAD_YS", true, "ShowAD_YS,ShowAD_Panel"},
        {"CleanPackageData", false, "ShowAD_Panel"},        // the activity lacks it
        {"GameExit", false, "GameExit,ShowAD_Panel"},       // the host throws
        {"ShowTestJL", false, "ShowAD_Panel"},              // only with an argument
        {"", false, "ShowAD_Panel"},
    };
    // Taking GameExit: the host notes the name and then throws, Call returns false with the
    // exception cleared, and the second request adds its own name, giving GameExit,ShowAD_Panel.
    for (const auto& c : cases) {
        StaticVoid("clear");
        EXPECT_EQ(host->Call(c.method), c.made) << c.method;
        EXPECT_FALSE(env->ExceptionCheck()) << c.method;
        EXPECT_TRUE(host->Call("ShowAD_Panel")) << c.method;
        EXPECT_EQ(Recorded(), c.recorded) << c.method;
    }
}

TEST_F(JavaHost, WithoutAnActivityToReachEveryRequestFails) {
    struct Case {
        const char* name;
        JniHostOptions options;
        bool clearActivity;
    } cases[] = {
        {"no activity yet", {}, true},
        {"no such host class", {.hostClass = "game/host/NoSuchPlayer"}, false},
        {"no such field", {.activityField = "noSuchField"}, false},
        {"an instance field", {.activityField = "instanceField"}, false},
    };
    for (const auto& c : cases) {
        if (c.clearActivity) env->SetStaticObjectField(player, activityField, nullptr);
        JniHostActivity elsewhere(Vm(), c.options);
        EXPECT_FALSE(elsewhere.Call("ShowAD_YS")) << c.name;
        // JNI raises an exception for a class or static field it cannot find, so returning false
        // is only half of what is required.
        EXPECT_FALSE(env->ExceptionCheck()) << c.name;
        // Put back so that the next case fails through its own wrong name and not for lack of an
        // activity.
        env->SetStaticObjectField(player, activityField, activity);
    }
    EXPECT_EQ(Recorded(), "");
}

TEST_F(JavaHost, EveryBridgeRequestIsSentByItsNameAndPlayGoesOn) {
    // Seven calls leave five entries: ShowCustomAd arrives as ShowAD_YS and ShowRewardVideoAd as
    // ShowAD_JL, while ShowTestJL and CleanPackageData leave no record.
    for (const char* method : {"ShowCustomAd", "ShowAD_JL", "ShowRewardVideoAd", "ShowAD_Panel", "ShowTestJL",
                               "GameExit", "CleanPackageData"})
        ASSERT_TRUE(TypeRegistry::Call(game::ADSS::Ins(), method, {})) << method;
    for (int i = 0; i < 3; ++i) engine.Tick(0.1);
    EXPECT_EQ(Recorded(), "ShowAD_YS,ShowAD_JL,ShowAD_JL,ShowAD_Panel,GameExit");
}

// The stand-in reports from a thread of its own; the game hears it at its next frame.
TEST_F(JavaHost, AWatchedVideoRunsTheStoredRewardAtTheNextFrame) {
    ASSERT_TRUE(host->callbackBound());
    int rewards = 0;
    game::ADSS::Ins().rewardCallback = [&] { ++rewards; };
    game::ADSS::Ins().ShowRewardVideoAd();
    // Still zero even if the report is already in: the callback is held back until Tick, so it
    // runs on the thread that drives the engine.
    EXPECT_EQ(rewards, 0);
    engine.Tick(0.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Recorded(), "ShowAD_JL");
}

}  // namespace

// The JNI bridge against a real JVM, with Java classes standing in for the host activity and the
// engine's player class.
#include "game/platform/sdk/VelorinSdkManager_Android.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "game/foundation/log/ConsoleLogHelper.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/platform/sdk/AndroidHostBridge.h"
#include "game/platform/sdk/HostMessageQueue.h"
#include "game/platform/sdk/JniText.h"
#include "game/platform/sdk/VelorinSdkController.h"

// The JVM uses SIGSEGV for its own null checks and safepoints, so the sanitizer must leave that
// signal to it; what the JVM keeps allocated at exit is not ours to report.
extern "C" const char* __asan_default_options() {
    // C linkage lets the sanitizer runtime find this hook by name; it is read at start-up, before
    // main() could set any option.
    return "handle_segv=0:allow_user_segv_handler=1";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n";
}

namespace {

// Starts the JVM on first use and hands out the same one afterwards, since a process can hold just
// one. The static initialiser runs once, so a failed start is remembered as null and not tried
// again. Installing the host bridge is part of the start, which means that a VM returned from here
// already has the JNI bridge in place.
JavaVM* TestVm() {
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + NS_SDK_JAVA_CLASSES;
        // The strings must stay alive until JNI_CreateJavaVM() returns, because the option entries
        // merely point into them. -Xrs cuts down the JVM's own use of signals, and -Xcheck:jni
        // makes it verify the arguments of JNI calls while the tests run.
        std::string options[] = {classPath, "-Xrs", "-Xcheck:jni", "-XX:+UseSerialGC"};
        std::vector<JavaVMOption> vmOptions;
        for (auto& option : options)
            vmOptions.push_back({option.data(), nullptr});
        // Zero initialisation leaves ignoreUnrecognized false, so an option the JVM does not know
        // makes the start fail instead of being skipped.
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(vmOptions.size());
        args.options = vmOptions.data();
        JavaVM* created = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&created, &env, &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        if (!InstallAndroidHostBridge(created)) return static_cast<JavaVM*>(nullptr);
        return created;
    }();
    return vm;
}

// A JNIEnv belongs to one thread. GetEnv() yields the one for the calling thread only if that
// thread is attached, as the thread that created the VM is; the VM must have started before this
// is called.
JNIEnv* TestEnv() {
    void* env = nullptr;
    TestVm()->GetEnv(&env, JNI_VERSION_1_8);
    return static_cast<JNIEnv*>(env);
}

// Calls a static void method of one of the Java test classes, passing the variable arguments on as
// signature describes them. The ASSERT macros return from this helper alone: the calling test
// records the failure but goes on running, so its later checks may fail as a consequence.
void CallStatic(const char* className, const char* method, const char* signature, ...) {
    JNIEnv* env = TestEnv();
    jclass cls = env->FindClass(className);
    ASSERT_NE(cls, nullptr) << className;
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    ASSERT_NE(id, nullptr) << method;
    va_list args;
    va_start(args, signature);
    env->CallStaticVoidMethodV(cls, id, args);
    va_end(args);
    // JNI allows few calls while an exception is pending, so this is checked before the local
    // reference is released.
    ASSERT_FALSE(env->ExceptionCheck());
    // The test thread never returns to Java, so local references would pile up in its frame if
    // they were not deleted by hand.
    env->DeleteLocalRef(cls);
}

// What the fake host has been asked since the last take, one call per line.
std::string TakeHostCalls() {
    JNIEnv* env = TestEnv();
    jclass cls = env->FindClass("FakeHostActivity");
    jmethodID id = env->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(cls, id));
    // The pending exception must be dealt with before any further JNI call. ExceptionDescribe()
    // prints it and clears it, and the returned text matches no expected call, so the comparison
    // in the test fails visibly.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        return "<takeCalls threw>";
    }
    // The text is copied into a C++ string before the Java reference is given up.
    std::string calls = ReadJavaString(env, text);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(cls);
    return calls;
}

// Collects errors alone, so ordinary information and warnings from the bridge cannot upset the
// checks for an exact or empty list.
struct ErrorRecorder : ILog {
    explicit ErrorRecorder(std::vector<std::string>& errors) : errors(errors) {}
    void Error(std::string_view text) override { errors.emplace_back(text); }
    void Info(std::string_view) override {}
    void Warning(std::string_view) override {}
    std::vector<std::string>& errors;
};

// These overloads turn typed answers into text, so that one table can hold operations with
// different return types.
std::string Text(bool value) {
    return value ? "true" : "false";
}
// The marker keeps a missing id apart from an empty one.
std::string Text(const std::optional<std::string>& value) {
    return value.value_or("<none>");
}

// One row of the operation table: the call to make, what the host should see, and the two possible
// answers. hostAnswer applies when the host method succeeds, fallback when it throws, is missing
// or there is no activity.
struct Operation {
    const char* javaMethod;  // empty: the operation never reaches the host
    // Takes the bridge through its base class, the way the game uses it, and returns the answer as
    // text.
    std::function<std::string(VelorinSdkManager&)> call;
    const char* hostCall;
    const char* hostAnswer;
    const char* fallback;
};

// Every bridge operation with what the fake host records and answers, and the desktop answer.
const std::vector<Operation>& Operations() {
    // Operations without a result use the comma operator to return an empty string after the call,
    // which lets them share the row type. The data key mixes Cyrillic letters with a character
    // outside the basic plane: Java holds that one as two UTF-16 units, so the row checks the text
    // conversion in both directions. The score of -7 checks that the sign survives.
    static const std::vector<Operation> operations = {
        {"GetDataConfig", [](auto& b) { return b.GetDataConfig("\u043a\u043b\u044e\u0447\U0001F600"); },
         "GetDataConfig(\u043a\u043b\u044e\u0447\U0001F600)", "value of \u043a\u043b\u044e\u0447\U0001F600",
         ""},
        {"GetAllDataConfig", [](auto& b) { return b.GetAllDataConfig(); }, "GetAllDataConfig()",
         "{\"channel\":\"102\"}", "{ \"channel\":\"101\"}"},
        {"GameAnalytics", [](auto& b) { return b.DataReport("game_start", "3", ""), std::string(); },
         "GameAnalytics(game_start,3,)", "", ""},
        {"GetID", [](auto& b) { return Text(b.GetID()); }, "GetID()", "1099313834", "<none>"},
        {"", [](auto& b) { return b.SystemShare("title", "https://example.org"), std::string(); }, "", "",
         ""},
        {"AdInit", [](auto& b) { return b.AdInit(), std::string(); }, "AdInit()", "", ""},
        {"IsVideoAdReady", [](auto& b) { return Text(b.IsVideoAdReady()); }, "IsVideoAdReady()", "true",
         "false"},
        {"LoadVideoAd", [](auto& b) { return b.LoadVideoAd(), std::string(); }, "LoadVideoAd()", "", ""},
        {"ShowVideoAd", [](auto& b) { return b.ShowVideoAd(), std::string(); }, "ShowVideoAd()", "", ""},
        {"IsInterstitialAdReady", [](auto& b) { return Text(b.IsInterstitialAdReady()); },
         "IsInterstitialAdReady()", "true", "false"},
        {"LoadInterstitialAd", [](auto& b) { return b.LoadInterstitialAd(), std::string(); },
         "LoadInterstitialAd()", "", ""},
        {"ShowInterstitialAd", [](auto& b) { return b.ShowInterstitialAd(), std::string(); },
         "ShowInterstitialAd()", "", ""},
        {"IsRewardInterstitialAdReady", [](auto& b) { return Text(b.IsRewardInterstitialAdReady()); },
         "IsRewardInterstitialAdReady()", "true", "false"},
        {"LoadRewardInterstitialAd", [](auto& b) { return b.LoadRewardInterstitialAd(), std::string(); },
         "LoadRewardInterstitialAd()", "", ""},
        {"ShowRewardInterstitialAd", [](auto& b) { return b.ShowRewardInterstitialAd(), std::string(); },
         "ShowRewardInterstitialAd()", "", ""},
        {"ShowBanner", [](auto& b) { return b.ShowBanner(), std::string(); }, "ShowBanner()", "", ""},
        {"HideBanner", [](auto& b) { return b.HideBanner(), std::string(); }, "HideBanner()", "", ""},
        {"LoginGoogle", [](auto& b) { return b.LoginGoogle(true), std::string(); }, "LoginGoogle(true)", "",
         ""},
        {"IsGoogleSignedIn", [](auto& b) { return Text(b.IsGoogleSignedIn()); }, "IsGoogleSignedIn()", "true",
         "false"},
        {"ShowAllLeaderboardsUI", [](auto& b) { return b.ShowAllLeaderboardsUI(), std::string(); },
         "ShowAllLeaderboardsUI()", "", ""},
        {"PostScoreToLeaderboard",
         [](auto& b) { return b.PostScoreToLeaderboard("weekly", -7), std::string(); },
         "PostScoreToLeaderboard(weekly,-7)", "", ""},
        {"UnlockAchievement", [](auto& b) { return b.UnlockAchievement("first_blood"), std::string(); },
         "UnlockAchievement(first_blood)", "", ""},
    };
    return operations;
}

class AndroidBridgeTest : public ::testing::Test {
  protected:
    // The VM is checked first, as the calls below use its environment. Installing the fake host
    // before each test also replaces a bare or missing activity that an earlier test left behind.
    void SetUp() override {
        ASSERT_NE(TestVm(), nullptr) << "the JVM did not start";
        CallStatic("FakeHostActivity", "install", "()V");
        Log::SetHelper(std::make_unique<ErrorRecorder>(errors));
    }
    // The fake host may have posted results that no controller drained; they must not reach a
    // later test. The console writer goes back because the recorder refers to this fixture's
    // errors.
    void TearDown() override {
        HostMessageQueue::Instance().TakeAll();
        Log::SetHelper(std::make_unique<ConsoleLogHelper>());
    }

    // The bridge the game reads: the JNI one, installed when the VM started.
    static VelorinSdkManager& Bridge() { return VelorinSdkManager::Instance(); }

    // Error texts logged since the test began, or since the last clear inside a loop.
    std::vector<std::string> errors;
};

TEST_F(AndroidBridgeTest, EveryOperationCallsItsHostMethodAndReturnsItsAnswer) {
    for (const auto& op : Operations()) {
        SCOPED_TRACE(op.hostCall);
        EXPECT_EQ(op.call(Bridge()), op.hostAnswer);
        // The record is taken after every operation, so each comparison covers one call. For the
        // row with no Java method, it must stay empty.
        EXPECT_EQ(TakeHostCalls(), op.hostCall);
    }
    // Checked after the whole table: no successful call may log an error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(AndroidBridgeTest, ThrowingHostIsLoggedAndAnsweredWithTheFallback) {
    // From here on the host notes each call and then throws, so the call record is the same as in
    // the successful case while the answer changes.
    CallStatic("FakeHostActivity", "setFailing", "(Z)V", JNI_TRUE);
    for (const auto& op : Operations()) {
        SCOPED_TRACE(op.hostCall);
        errors.clear();
        // The Java exception must not escape the bridge. IsVideoAdReady, for instance, answers
        // "false" here where the working host gave "true", and the configuration falls back to
        // channel 101 instead of 102.
        EXPECT_EQ(op.call(Bridge()), op.fallback);
        EXPECT_EQ(TakeHostCalls(), op.hostCall);
        if (*op.javaMethod) {
            // Exactly one message per failed call, made of the method's name and the exception's
            // own text.
            EXPECT_EQ(errors,
                      (std::vector<std::string>{std::string("VelorinSdkManager_Android ") + op.javaMethod +
                                                " failed: java.lang.IllegalStateException: host down"}));
        }
    }
    // Nothing stays pending: the next call after the host recovers goes through.
    CallStatic("FakeHostActivity", "setFailing", "(Z)V", JNI_FALSE);
    // An exception left pending in the JNI environment would spoil this call too, so getting true
    // also shows that it was cleared.
    EXPECT_TRUE(Bridge().IsVideoAdReady());
}

TEST_F(AndroidBridgeTest, HostLackingTheMethodsIsAnsweredWithTheFallbacks) {
    // This activity lacks the host methods, so the failure comes from the method lookup, before
    // anything is called; that is why no call record is compared here.
    CallStatic("BareHostActivity", "install", "()V");
    for (const auto& op : Operations()) {
        SCOPED_TRACE(op.hostCall);
        errors.clear();
        EXPECT_EQ(op.call(Bridge()), op.fallback);
        // An operation that never reaches the host has nothing to look up and so logs nothing.
        if (*op.javaMethod) {
            ASSERT_EQ(errors.size(), 1u);
            // The rest of the message comes from the JVM, so just the method name and the error
            // class are compared.
            EXPECT_NE(errors[0].find(std::string(op.javaMethod) + " failed: java.lang.NoSuchMethodError"),
                      std::string::npos)
                << errors[0];
        }
    }
}

TEST_F(AndroidBridgeTest, NoActivityYetIsAnsweredWithTheFallbacks) {
    JNIEnv* env = TestEnv();
    // The class name is taken from the bridge itself, so the field cleared here belongs to the
    // same class the bridge reads the activity from.
    jclass player = env->FindClass(VelorinSdkManager_Android::kPlayerClass);
    env->SetStaticObjectField(
        player, env->GetStaticFieldID(player, "currentActivity", "Landroid/app/Activity;"), nullptr);
    env->DeleteLocalRef(player);

    // With no activity there is no object to call, and the bridge answers from its fallbacks. No
    // Java exception is involved, so the log gives a plain reason in place of an exception text.
    EXPECT_EQ(Bridge().GetAllDataConfig(), "{ \"channel\":\"101\"}");
    EXPECT_FALSE(Bridge().IsVideoAdReady());
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "VelorinSdkManager_Android GetAllDataConfig failed: no current activity",
                          "VelorinSdkManager_Android IsVideoAdReady failed: no current activity"}));
}

TEST_F(AndroidBridgeTest, HostWithoutAnIdGivesNone) {
    // A null string from Java is a valid answer here: it becomes nullopt and is not logged as an
    // error, unlike a failed call, which gives nullopt too.
    CallStatic("FakeHostActivity", "setId", "(Ljava/lang/String;)V", nullptr);
    EXPECT_EQ(Bridge().GetID(), std::nullopt);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AndroidBridgeTest, HostResultsReachTheControllerOnTheNextFrame) {
    eng::testing::TestApp app;
    eng::GameObject::Create("VelorinSdk")->AddComponent<VelorinSdkController>();
    std::vector<std::string> raised;
    // The handlers capture the local list by reference, so the events are cleared at the end of
    // this test, before the list goes away.
    VelorinSdkController::VideoADCallBackEvent.Add(
        [&](bool ok) { raised.push_back(ok ? "video+" : "video-"); });
    VelorinSdkController::GoogleLoginEvent.Add([&](bool ok) { raised.push_back(ok ? "login+" : "login-"); });

    // The fake host answers these two calls with result messages. They wait in the queue, which
    // keeps game code from running in the middle of a bridge call; the next frame raises them in
    // the order they were posted. LoginGoogle(false) comes back as a failed login.
    Bridge().ShowVideoAd();
    Bridge().LoginGoogle(false);
    EXPECT_TRUE(raised.empty());
    app.StepFrames(1);
    EXPECT_EQ(raised, (std::vector<std::string>{"video+", "login-"}));

    VelorinSdkController::VideoADCallBackEvent.Clear();
    VelorinSdkController::GoogleLoginEvent.Clear();
}

TEST_F(AndroidBridgeTest, ControllerStartTakesTheUserIdFromTheHost) {
    eng::testing::TestApp app;
    eng::GameObject::Create("VelorinSdk")->AddComponent<VelorinSdkController>();
    // The first frame runs the controller's start, which asks the bridge for the id. The record
    // afterwards must hold that single call, so starting up requests nothing else from the host.
    app.StepFrames(1);
    EXPECT_EQ(PlayerInfo::Instance().UserId(), "1099313834");
    EXPECT_EQ(TakeHostCalls(), "GetID()");
    // The profile is shared by the whole process, so the host's id is taken out again.
    PlayerInfo::Instance().RestoreInitialValues();
}

}  // namespace

/*
 * Turns the game's requests into JNI calls on the host's current activity. The constructor looks
 * up the player class once and keeps it; the operations then go through CallHost(), which takes
 * the thread's environment from Env(), opens a LocalFrame, converts the arguments with ToJava()
 * and makes the call. A Java exception ends there as a log line and an empty optional, which the
 * operations with a result turn into the base class's text, false or no id.
 */
#include "game/platform/sdk/VelorinSdkManager_Android.h"

#include <tuple>
#include <type_traits>
#include <utility>

#include "game/foundation/log/Log.h"
#include "game/platform/sdk/DeviceIdHash.h"
#include "game/platform/sdk/JniText.h"

namespace {

// Local references of one call. The main thread is attached natively and never returns to
// Java, so without a frame every call would leak its references until the process ends.
class LocalFrame {
  public:
    // A failed push leaves an exception pending and no frame; pushed_ then keeps the destructor
    // from popping a frame that belongs to the caller.
    explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(16) == JNI_OK) {}
    ~LocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool pushed() const { return pushed_; }

  private:
    JNIEnv* env_;
    bool pushed_;
};

jstring ToJava(JNIEnv* env, const std::string& text) {
    return NewJavaString(env, text);
}
// Overloads go by the C++ type, so text must arrive as std::string: a string literal would convert
// to bool and land here.
jboolean ToJava(JNIEnv*, bool value) {
    return value ? JNI_TRUE : JNI_FALSE;
}
jint ToJava(JNIEnv*, int value) {
    return value;
}

void LogHostFailure(const char* method, const std::string& what) {
    Log::Error(std::string("VelorinSdkManager_Android ") + method + " failed: " + what);
}

// Logs and clears the pending Java exception, naming the host method that raised it.
void ReportHostFailure(JNIEnv* env, const char* method) {
    // Taken before the clear, which drops it; cleared before the lookups below, which JNI forbids
    // while an exception is pending.
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string what = "unknown error";
    if (error) {
        jclass throwable = env->GetObjectClass(error);
        jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
        jobject text = toString ? env->CallObjectMethod(error, toString) : nullptr;
        // The lookup or toString() itself may throw. That second exception is dropped, and the log
        // says "unknown error".
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (text) {
            what = ReadJavaString(env, static_cast<jstring>(text));
        }
    }
    LogHostFailure(method, what);
}

// A configuration text, or the desktop's when the call failed. A null text has no C++ form;
// the nearest the game knows is the empty text.
std::string TextOr(std::optional<std::optional<std::string>> result, std::string fallback) {
    // The outer optional tells whether the call worked, the inner one whether the host gave a
    // text. For GetAllDataConfig(), a host that throws yields the channel 101 text, and one that
    // returns null yields "".
    if (!result) return fallback;
    return result->value_or("");
}

}  // namespace

VelorinSdkManager_Android::VelorinSdkManager_Android(JavaVM* vm) : vm_(vm) {
    JNIEnv* env = Env();
    // playerClass_ stays null on this and the next early return, which makes every later
    // CallHost() return none.
    if (!env) return;
    LocalFrame frame(env);
    jclass found = env->FindClass(kPlayerClass);
    if (env->ExceptionCheck()) {
        ReportHostFailure(env, kPlayerClass);
        return;
    }
    // The local reference ends with the frame and is valid on this thread only; the global one
    // serves calls from other threads until the destructor deletes it.
    playerClass_ = static_cast<jclass>(env->NewGlobalRef(found));
}

VelorinSdkManager_Android::~VelorinSdkManager_Android() {
    JNIEnv* env = Env();
    if (env && playerClass_) env->DeleteGlobalRef(playerClass_);
}

JNIEnv* VelorinSdkManager_Android::Env() {
    void* env = nullptr;
    // Attaches only a thread the VM does not know yet. It stays attached, so its later calls get
    // their environment from GetEnv() directly.
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        Log::Error("VelorinSdkManager_Android could not attach the thread to the VM");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

// Result picks the JNI call and must agree with the return type in the signature: Done for V, bool
// for Z, HostText for a String. The arguments must match it too, in order and type, because the
// variadic JNI calls do not convert them.
template <class Result, class... Args>
std::optional<Result> VelorinSdkManager_Android::CallHost(const char* method, const char* signature,
                                                          const Args&... args) {
    JNIEnv* env = Env();
    if (!env || !playerClass_) return std::nullopt;
    LocalFrame frame(env);
    // No JNI call is allowed while an exception is pending, so every step checks before the next.
    auto failed = [&] {
        if (!env->ExceptionCheck()) return false;
        ReportHostFailure(env, method);
        return true;
    };
    if (!frame.pushed()) {
        // Called for its effect: it logs and clears the exception left by the failed push.
        failed();
        return std::nullopt;
    }

    // The activity is looked up for every call: the host may have replaced it since the last one.
    jfieldID field = env->GetStaticFieldID(playerClass_, "currentActivity", "Landroid/app/Activity;");
    if (failed()) return std::nullopt;
    jobject activity = env->GetStaticObjectField(playerClass_, field);
    if (!activity) {
        // A null field raises no exception, so this case is logged directly.
        LogHostFailure(method, "no current activity");
        return std::nullopt;
    }
    // Looked up on the object's own class, since the host's methods are not part of
    // android.app.Activity, the field's declared type.
    jmethodID id = env->GetMethodID(env->GetObjectClass(activity), method, signature);
    if (failed()) return std::nullopt;
    auto javaArgs = std::make_tuple(ToJava(env, args)...);
    if (failed()) return std::nullopt;

    std::optional<Result> result;
    // Unpacks the tuple into the variadic call: PostScoreToLeaderboard("a", 5) becomes
    // CallVoidMethod(activity, id, jstring, 5).
    std::apply(
        [&](auto... a) {
            if constexpr (std::is_same_v<Result, Done>) {
                env->CallVoidMethod(activity, id, a...);
                // Set even if the host threw; the check after the apply then discards it.
                result = Done{};
            } else if constexpr (std::is_same_v<Result, bool>) {
                result = env->CallBooleanMethod(activity, id, a...) == JNI_TRUE;
            } else {
                auto text = static_cast<jstring>(env->CallObjectMethod(activity, id, a...));
                // The string may be read only when nothing is pending. HostText() is a present
                // result without text, so a null answer stays distinct from a failed call.
                if (!env->ExceptionCheck()) result = text ? HostText(ReadJavaString(env, text)) : HostText();
            }
        },
        javaArgs);
    if (failed()) return std::nullopt;
    return result;
}

std::string VelorinSdkManager_Android::GetDataConfig(const std::string& key) {
    // The qualified base call avoids virtual dispatch, which would come back here without end. It
    // is evaluated even when the host answers.
    return TextOr(CallHost<HostText>("GetDataConfig", "(Ljava/lang/String;)Ljava/lang/String;", key),
                  VelorinSdkManager::GetDataConfig(key));
}

std::string VelorinSdkManager_Android::GetAllDataConfig() {
    return TextOr(CallHost<HostText>("GetAllDataConfig", "()Ljava/lang/String;"),
                  VelorinSdkManager::GetAllDataConfig());
}

void VelorinSdkManager_Android::DataReport(const std::string& action, const std::string& param1,
                                           const std::string& param2) {
    CallHost<Done>("GameAnalytics", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", action,
                   param1, param2);
}

std::optional<std::string> VelorinSdkManager_Android::GetID() {
    // A failed call gives no id rather than the desktop's: a passing host fault must not give
    // the player a new identity.
    auto id = CallHost<HostText>("GetID", "()Ljava/lang/String;");
    // The first test catches a failed call, the second a null answer; past both, **id reaches the
    // text.
    if (!id || !*id) return std::nullopt;
    return DeviceIdHash(**id);
}

void VelorinSdkManager_Android::AdInit() {
    CallHost<Done>("AdInit", "()V");
}

bool VelorinSdkManager_Android::IsVideoAdReady() {
    // A failed call reads as "not ready", the same answer as the base class gives.
    return CallHost<bool>("IsVideoAdReady", "()Z").value_or(false);
}

void VelorinSdkManager_Android::LoadVideoAd() {
    CallHost<Done>("LoadVideoAd", "()V");
}

void VelorinSdkManager_Android::ShowVideoAd() {
    CallHost<Done>("ShowVideoAd", "()V");
}

bool VelorinSdkManager_Android::IsInterstitialAdReady() {
    return CallHost<bool>("IsInterstitialAdReady", "()Z").value_or(false);
}

void VelorinSdkManager_Android::LoadInterstitialAd() {
    CallHost<Done>("LoadInterstitialAd", "()V");
}

void VelorinSdkManager_Android::ShowInterstitialAd() {
    CallHost<Done>("ShowInterstitialAd", "()V");
}

bool VelorinSdkManager_Android::IsRewardInterstitialAdReady() {
    return CallHost<bool>("IsRewardInterstitialAdReady", "()Z").value_or(false);
}

void VelorinSdkManager_Android::LoadRewardInterstitialAd() {
    CallHost<Done>("LoadRewardInterstitialAd", "()V");
}

void VelorinSdkManager_Android::ShowRewardInterstitialAd() {
    CallHost<Done>("ShowRewardInterstitialAd", "()V");
}

void VelorinSdkManager_Android::ShowBanner() {
    CallHost<Done>("ShowBanner", "()V");
}

void VelorinSdkManager_Android::HideBanner() {
    CallHost<Done>("HideBanner", "()V");
}

void VelorinSdkManager_Android::LoginGoogle(bool isSilent) {
    // The bool reaches Java as a jboolean, matching the Z in the signature.
    CallHost<Done>("LoginGoogle", "(Z)V", isSilent);
}

bool VelorinSdkManager_Android::IsGoogleSignedIn() {
    // False covers a failed call too, so it does not prove that the player is signed out.
    return CallHost<bool>("IsGoogleSignedIn", "()Z").value_or(false);
}

void VelorinSdkManager_Android::ShowAllLeaderboardsUI() {
    CallHost<Done>("ShowAllLeaderboardsUI", "()V");
}

void VelorinSdkManager_Android::PostScoreToLeaderboard(const std::string& leaderboardID, int score) {
    // The argument order follows the signature: the text first, then the int.
    CallHost<Done>("PostScoreToLeaderboard", "(Ljava/lang/String;I)V", leaderboardID, score);
}

void VelorinSdkManager_Android::UnlockAchievement(const std::string& id) {
    CallHost<Done>("UnlockAchievement", "(Ljava/lang/String;)V", id);
}

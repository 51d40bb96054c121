/*
 * Tests the component that links the host to the game. On creation it becomes the shared instance
 * and sets up logging; when it starts, it passes the bridge's user id to the profile; in its frame
 * updates it drains the host message queue and raises static events. Frames are stepped by hand,
 * so the tests can look at the state before and after each stage. Profile, events, bridge, queue
 * and log are process-wide and are reset after each test.
 */
#include "game/platform/sdk/VelorinSdkController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "game/foundation/log/ConsoleLogHelper.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/platform/sdk/HostMessageQueue.h"
#include "game/platform/sdk/VelorinSdkManager.h"
#include "tests/engine/system/SystemTestSupport.h"

namespace {

// A bridge with a fixed id; nullopt stands for a host that has none.
struct FixedIdBridge : VelorinSdkManager {
    explicit FixedIdBridge(std::optional<std::string> id) : id(std::move(id)) {}
    std::optional<std::string> GetID() override { return id; }
    std::optional<std::string> id;
};

// In a data folder of its own: without a bridge the user id comes from the device id kept there.
class VelorinSdkControllerTest : public eng::test::TempDataDirTest {
  protected:
    // The recorders added to the events capture locals of a test, and messages left in the queue
    // would be delivered to the next test's controller, so both are emptied here along with the
    // other shared state.
    void TearDown() override {
        TempDataDirTest::TearDown();
        PlayerInfo::Instance().RestoreInitialValues();
        VelorinSdkController::VideoADCallBackEvent.Clear();
        VelorinSdkController::RewardInterstitialADCallBackEvent.Clear();
        VelorinSdkController::GoogleLoginEvent.Clear();
        VelorinSdkManager::SetInstance(nullptr);
        HostMessageQueue::Instance().TakeAll();
        Log::SetHelper(std::make_unique<ConsoleLogHelper>());
        Log::IsEnable = true;
    }

    // The component sets itself up as it is added, but its start waits for the first stepped
    // frame.
    VelorinSdkController* CreateController() {
        auto* object = eng::GameObject::Create("VelorinSdk");
        return object->AddComponent<VelorinSdkController>();
    }

    eng::testing::TestApp app;
    eng::testing::LogCapture log;
};

TEST_F(VelorinSdkControllerTest, CreationSetsUpLoggingForTheDesktopAndSurvivesSceneLoads) {
    VelorinSdkController* controller = CreateController();
    EXPECT_EQ(VelorinSdkController::Instance(), controller);
    EXPECT_TRUE(controller->gameObject().dontDestroyOnLoad());
    EXPECT_FALSE(Log::IsEnable);
    // The desktop writer gates errors as well; the device writer would print this one.
    Log::Error("hidden");
    EXPECT_FALSE(log.Contains("hidden"));

    // Destruction takes effect with the next frame, and the shared pointer must be null afterwards
    // rather than point at a dead component.
    eng::Destroy(&controller->gameObject());
    app.StepFrames(1);
    EXPECT_EQ(VelorinSdkController::Instance(), nullptr);
}

TEST_F(VelorinSdkControllerTest, StartHandsTheBridgesUserIdToTheProfileOnce) {
    VelorinSdkManager::SetInstance(std::make_unique<FixedIdBridge>("abc"));
    CreateController();
    EXPECT_NE(PlayerInfo::Instance().UserId(), "abc");  // only once the controller starts
    // Two frames are stepped, so a start that ran on every frame would be logged twice.
    app.StepFrames(2);
    EXPECT_EQ(PlayerInfo::Instance().UserId(), "abc");
    EXPECT_EQ(log.Count("VelorinSdkController Start 000"), 1);
}

TEST_F(VelorinSdkControllerTest, HostWithoutAnIdLeavesTheProfileAlone) {
    VelorinSdkManager::SetInstance(std::make_unique<FixedIdBridge>(std::nullopt));
    // The profile's id is compared with its earlier value, as a host without an id must not
    // overwrite it with an empty one.
    const std::string before = PlayerInfo::Instance().UserId();
    CreateController();
    app.StepFrames(1);
    EXPECT_EQ(PlayerInfo::Instance().UserId(), before);
    EXPECT_TRUE(log.Contains("VelorinSdkController Start 000"));
}

TEST_F(VelorinSdkControllerTest, HostResultsRaiseTheirEventsOnTheNextFrameInOrder) {
    CreateController();
    // Lets the start run first, so the frame stepped later deals with the posted results alone.
    app.StepFrames(1);
    // Creating the controller turned logging off on the desktop; the log checks at the end need it
    // on.
    Log::IsEnable = true;
    std::vector<std::string> raised;
    // Builds a handler that notes the event's name with "+" for success and "-" for failure, all
    // in one list so the order across events shows.
    auto record = [&](const char* name) {
        return [&raised, name](bool ok) { raised.push_back(name + std::string(ok ? "+" : "-")); };
    };
    VelorinSdkController::VideoADCallBackEvent.Add(record("video"));
    VelorinSdkController::RewardInterstitialADCallBackEvent.Add(record("interstitial"));
    VelorinSdkController::GoogleLoginEvent.Add(record("login"));

    auto& queue = HostMessageQueue::Instance();
    queue.Post("OnVideoADCallBack", "1");
    queue.Post("OnRewardInterstitialADCallBack", "1");
    queue.Post("OnGoogleLogin", "1");
    // Success is the exact text "1". Near misses such as " 1", "1 ", "11" and "true" count as
    // failure but still raise the event, hence six "video-" entries in the expected list.
    for (const char* failure : {"0", "true", " 1", "", "1 ", "11"})
        queue.Post("OnVideoADCallBack", failure);
    queue.Post("OnGoogleLogin", "0");
    EXPECT_TRUE(raised.empty());

    app.StepFrames(1);
    EXPECT_EQ(raised, (std::vector<std::string>{"video+", "interstitial+", "login+", "video-", "video-",
                                                "video-", "video-", "video-", "video-", "login-"}));
    EXPECT_TRUE(log.Contains("OnVideoADCallBack str:1"));
    EXPECT_TRUE(log.Contains("OnRewardInterstitialADCallBack str:1"));
    EXPECT_TRUE(log.Contains("GoogleLoginEvent str:0"));
}

TEST_F(VelorinSdkControllerTest, ResultWithoutSubscribersIsHarmless) {
    CreateController();
    HostMessageQueue::Instance().Post("OnVideoADCallBack", "1");
    app.StepFrames(1);
    // An empty queue shows that the message was consumed, not left for a subscriber to come.
    EXPECT_TRUE(HostMessageQueue::Instance().TakeAll().empty());
}

}  // namespace

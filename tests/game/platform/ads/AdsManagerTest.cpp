/*
 * Tests how a reward video request travels from the game to the host and how its result comes
 * back. AdsManager holds one pending callback, asks the host bridge to show or load a video, and
 * listens on a static controller event for the outcome. A fake host counts what it was asked, and
 * the tests raise the event themselves in place of a real result. The second fixture adds the
 * shipped screens, to check the request helper that shows a tip when no video is ready.
 */
#include "game/platform/ads/AdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/ui/TipDialog.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/ui/UiComponents.h"
#include "game/platform/ads/RewardVideoButton.h"
#include "game/platform/sdk/VelorinSdkController.h"
#include "game/platform/sdk/VelorinSdkManager.h"
#include "tests/game/foundation/ui/ShippedScreens.h"

namespace {

// A host whose video readiness the test sets and which records what the game asked of it.
struct FakeAdHost : VelorinSdkManager {
    void AdInit() override { ++adInits; }
    bool IsVideoAdReady() override { return videoReady; }
    void LoadVideoAd() override { ++loads; }
    void ShowVideoAd() override { ++shows; }
    void DataReport(const std::string& action, const std::string& param1,
                    const std::string& param2) override {
        reports.push_back(action + "/" + param1 + "/" + param2);
    }

    bool videoReady = true;
    int adInits = 0;
    int loads = 0;
    int shows = 0;
    std::vector<std::string> reports;
};

class AdsManagerTest : public ::testing::Test {
  protected:
    // The manager takes ownership of the bridge, so a plain pointer is kept beforehand to reach
    // the counters. It stays valid until the destructor installs another instance.
    AdsManagerTest() {
        auto bridge = std::make_unique<FakeAdHost>();
        host = bridge.get();
        VelorinSdkManager::SetInstance(std::move(bridge));
    }
    // The event is static and a test may end with a request still subscribed to it. Clearing it
    // keeps a later result from calling into an AdsManager that is gone.
    ~AdsManagerTest() override {
        VelorinSdkController::VideoADCallBackEvent.Clear();
        VelorinSdkManager::SetInstance(nullptr);
        Log::IsEnable = true;
    }

    // What a requester's callback was called with, in order.
    AdsManager::AdCallback Recorder(std::vector<bool>& calls) {
        // The vector is captured by reference and must outlive the pending request.
        return [&calls](bool success) { calls.push_back(success); };
    }

    // Raises the controller's event directly, without the message queue, so the result arrives
    // before this call returns.
    static void HostResult(bool success) { VelorinSdkController::VideoADCallBackEvent(success); }

    FakeAdHost* host = nullptr;
    eng::testing::LogCapture log;
    AdsManager ads;
};

TEST_F(AdsManagerTest, InitStartsTheHostServiceOnce) {
    ads.Init();
    ads.Init();
    EXPECT_EQ(host->adInits, 1);
}

TEST_F(AdsManagerTest, EachResultReachesItsRequesterOnceWithTheHostsFlag) {
    for (bool success : {true, false}) {
        std::vector<bool> calls;
        ads.ShowRewardVideo(Recorder(calls), AdsManager::RewardCoin);
        ads.ShowRewardVideo(Recorder(calls), AdsManager::RewardCoin);  // subscribes only once
        HostResult(success);
        HostResult(!success);  // a late second result has no requester left
        EXPECT_EQ(calls, std::vector<bool>{success});
        // The subscription goes away with the first result, which is why the opposite flag sent
        // after it leaves calls at one entry.
        EXPECT_EQ(VelorinSdkController::VideoADCallBackEvent.Count(), 0u);
    }
    EXPECT_TRUE(log.Contains("SdkVideoAdCallBack success:True"));
    EXPECT_TRUE(log.Contains("SdkVideoAdCallBack success:False"));
}

// There is one callback slot. The result goes to the second requester alone, but both requests are
// reported, with the number of their placement: 101 for AllSkill, then 105 for ChangeSkill.
TEST_F(AdsManagerTest, ASecondRequestBeforeTheResultReplacesTheFirst) {
    std::vector<bool> first;
    std::vector<bool> second;
    ads.ShowRewardVideo(Recorder(first), AdsManager::AllSkill);
    ads.ShowRewardVideo(Recorder(second), AdsManager::ChangeSkill);
    HostResult(true);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_EQ(host->reports, (std::vector<std::string>{"video_play/101/", "video_play/105/"}));
}

TEST_F(AdsManagerTest, WithoutAReadyVideoOnlyALoadIsAskedAndTheRequestIsStillReported) {
    host->videoReady = false;
    std::vector<bool> calls;
    ads.ShowRewardVideo(Recorder(calls), AdsManager::ShopGem);
    EXPECT_EQ(host->loads, 1);
    EXPECT_EQ(host->shows, 0);
    EXPECT_EQ(host->reports, std::vector<std::string>{"video_play/11/"});
    // No request is pending after a mere load, so a result that arrives now must not grant
    // anything.
    HostResult(true);
    EXPECT_TRUE(calls.empty());
}

// The pending callback has to be let go before it is invoked. Were it cleared afterwards, the
// request made inside it would be wiped and the second result would reach nobody. The first result
// here runs the outer callback, the second fills next with false, and the host has shown two
// videos.
TEST_F(AdsManagerTest, ACallbackThatAsksForTheNextVideoKeepsThatRequestPending) {
    std::vector<bool> next;
    ads.ShowRewardVideo([&](bool) { ads.ShowRewardVideo(Recorder(next), AdsManager::DoubleCoins); },
                        AdsManager::Offline);
    HostResult(true);
    EXPECT_TRUE(next.empty());
    HostResult(false);
    EXPECT_EQ(next, std::vector<bool>{false});
    EXPECT_EQ(host->shows, 2);
}

// The main scene's screen manager on its canvas, with the shipped dialogs and texts.
class VideoButtonTest : public AdsManagerTest {
  protected:
    VideoButtonTest() {
        // The base fixture has already installed the fake host, and app is constructed before this
        // body runs, so the screens are built on a running engine. One frame is stepped before a
        // test uses them.
        ui = MakeShippedScreenManager();
        app.StepFrames(1);
    }

    // The tip's text while it is shown, else nothing.
    std::optional<std::string> ShownTip() const {
        eng::Transform* object = ui->transform().Find("TipDialog");
        auto* tip = object ? object->gameObject().GetComponent<TipDialog>() : nullptr;
        if (!tip || !tip->IsShow()) return std::nullopt;
        return tip->Title->text();
    }

    eng::testing::TestApp app{NS_BUILD_ASSETS};
    UIManager* ui = nullptr;
};

TEST_F(VideoButtonTest, ShowsTheVideoOnlyWhenOneIsReadyAndTheNoVideoTipOtherwise) {
    std::vector<bool> calls;
    host->videoReady = false;
    EXPECT_FALSE(RequestRewardVideo(Recorder(calls), AdsManager::Revive));
    // The helper checks readiness before it involves AdsManager: unlike a direct ShowRewardVideo()
    // call, it asks for no load and sends no report.
    EXPECT_EQ(host->shows + host->loads, 0);
    EXPECT_TRUE(host->reports.empty());
    // If the lookup gave back the key itself, the comparison below could hold without any
    // translated text.
    ASSERT_NE(Localization::GetString("NoVideo"), "NoVideo");  // the shipped texts are in use
    EXPECT_EQ(ShownTip(), Localization::GetString("NoVideo"));

    // The first tip must be gone, or the check for no tip after the successful request would see
    // the old one.
    app.StepSeconds(2.0f);  // the tip has floated away
    host->videoReady = true;
    EXPECT_TRUE(RequestRewardVideo(Recorder(calls), AdsManager::Revive));
    EXPECT_EQ(host->shows, 1);
    EXPECT_EQ(host->reports, std::vector<std::string>{"video_play/103/"});
    EXPECT_EQ(ShownTip(), std::nullopt);
    HostResult(true);
    EXPECT_EQ(calls, std::vector<bool>{true});
}

}  // namespace

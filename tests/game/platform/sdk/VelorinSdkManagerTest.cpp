/*
 * Checks what the desktop bridge answers and how a data report travels from EventManager to the
 * installed bridge. The first two tests pass null to SetInstance and query whatever Instance()
 * then returns, while the fixture installs a recording subclass and captures log text through a
 * sink. The bridge instance, the log sink, the enable flag and the data directory are global
 * state, so the tests that change them put them back afterwards.
 */
#include "game/platform/sdk/VelorinSdkManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "game/foundation/log/ConsoleLogHelper.h"
#include "game/foundation/log/Log.h"
#include "game/platform/sdk/DeviceIdHash.h"
#include "game/platform/sdk/EventManager.h"

namespace {

TEST(VelorinSdkManager, DesktopAnswersTheFallbacks) {
    VelorinSdkManager::SetInstance(nullptr);
    auto& bridge = VelorinSdkManager::Instance();
    EXPECT_EQ(&bridge, &VelorinSdkManager::Instance());
    EXPECT_EQ(bridge.GetAllDataConfig(), "{ \"channel\":\"101\"}");
    EXPECT_EQ(bridge.GetDataConfig("channel"), "");
    EXPECT_FALSE(bridge.IsVideoAdReady());
    EXPECT_FALSE(bridge.IsInterstitialAdReady());
    EXPECT_FALSE(bridge.IsRewardInterstitialAdReady());
    EXPECT_FALSE(bridge.IsGoogleSignedIn());
}

TEST(VelorinSdkManager, DesktopUserIdIsTheHashOfTheMachinesDeviceId) {
    // mkdtemp overwrites the six trailing X characters in place, so the template must be a
    // writable string. After the call dir holds the real directory name used below.
    std::string dir = (std::filesystem::temp_directory_path() / "ns-sdk-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    eng::Files::SetDataDir(dir);

    VelorinSdkManager::SetInstance(nullptr);
    const auto id = VelorinSdkManager::Instance().GetID();
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(*id, DeviceIdHash(eng::Device::DeviceId()));
    // A second call has to give the same id as the first.
    EXPECT_EQ(VelorinSdkManager::Instance().GetID(), id);

    eng::Files::SetDataDir({});
    std::filesystem::remove_all(dir);
}

struct RecordingBridge : VelorinSdkManager {
    void DataReport(const std::string& action, const std::string& param1,
                    const std::string& param2) override {
        reports.push_back(action + "|" + param1 + "|" + param2);
    }
    std::vector<std::string> reports;
};

class DataReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto recording = std::make_unique<RecordingBridge>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. It
        // is meant for use only until TearDown replaces the instance.
        bridge = recording.get();
        VelorinSdkManager::SetInstance(std::move(recording));
        eng::Log::SetSink([this](eng::LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    void TearDown() override {
        VelorinSdkManager::SetInstance(nullptr);
        // The sink captures this, so it must be removed before the fixture object is destroyed.
        eng::Log::SetSink({});
        Log::SetHelper(std::make_unique<ConsoleLogHelper>());
        // Restored here and not in the test body, so the flag comes back even when a test that
        // cleared it ends early.
        Log::IsEnable = true;
    }

    RecordingBridge* bridge = nullptr;
    std::vector<std::string> logged;
};

TEST_F(DataReportTest, LogsTheReportAndHandsItToTheHost) {
    EventManager::DataReport(EventManager::ACTION_GAME_START, "3", "");
    // The empty third argument still appears in both forms, as a bare "param2:" in the log and a
    // trailing bar in the record.
    EXPECT_EQ(logged, (std::vector<std::string>{"[DataReport] action:game_start/param1:3/param2:"}));
    EXPECT_EQ(bridge->reports, (std::vector<std::string>{"game_start|3|"}));
}

TEST_F(DataReportTest, ReachesTheHostAlsoWhenLoggingIsOff) {
    Log::IsEnable = false;
    EventManager::DataReport(EventManager::ACTION_LEVEL_END, "12", "1");
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(bridge->reports, (std::vector<std::string>{"level_end|12|1"}));
}

}  // namespace

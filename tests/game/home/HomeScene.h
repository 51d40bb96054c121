#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/FakeClock.h"
#include "engine/testing/TestApp.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIID.h"

class BaseUI;
class HomeUI;

// The shipped main scene started as the loading screen leaves it: the profile read from the save
// file of a folder of the test's own (written beforehand by the test, or none), then the scene,
// whose start-up opens the home screen. The wall clock is the test's.
class HomeScene : public ::testing::Test {
  protected:
    static constexpr std::int64_t kNow = 1'800'000'000;

    HomeScene();
    ~HomeScene() override;

    // A save file as an earlier session left it: the profile's values as the test set them, and a
    // run in progress when runTime is above 0 (its clock and these wave entries), none otherwise.
    void WriteSave(float runTime = 0, std::string_view waves = "");
    // Loads the profile, then the main scene; the first frame runs the start-up.
    void Boot();

    BaseUI* Screen(UIID id) const;
    bool Shown(UIID id) const;
    HomeUI* Home() const;
    int QueuedDialogs(UIID id) const;
    // A press on the object at that path under the UI canvas ("HomeUI/StartButton").
    bool Tap(std::string_view path);
    std::string TextAt(std::string_view path) const;
    // An entry of the save file on disk; none when the file or the entry is missing.
    std::optional<std::string> Stored(std::string_view name) const;
    void Frames(int n);

    PlayerInfo& profile = PlayerInfo::Instance();
    eng::FakeClock clock{kNow};
    eng::testing::TestApp app{NS_BUILD_ASSETS};
    eng::testing::LogCapture log;
    std::filesystem::path dataDir;
};

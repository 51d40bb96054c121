#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/testing/TestApp.h"
#include "game/battle/GameState.h"
#include "game/foundation/ui/UIID.h"
#include "game/platform/sdk/VelorinSdkManager.h"
#include "tests/game/battle/BattleScene.h"

class BaseUI;

// A host whose video readiness the test sets; it shows a video when asked and the test then
// answers for it with VideoResult.
struct FakeVideoHost : VelorinSdkManager {
    bool IsVideoAdReady() override { return videoReady; }
    void ShowVideoAd() override { ++shows; }
    void DataReport(const std::string& action, const std::string& param1,
                    const std::string& param2) override {
        if (action == "level_end") levelEnds.push_back(param1 + ":" + param2);
    }
    bool videoReady = false;
    int shows = 0;
    // "level:outcome" of each level end reported.
    std::vector<std::string> levelEnds;
};

// A run of a quiet level (no waves, two minutes long) on the shipped main scene, with the shipped
// battle screens and the HUD open, the learnable skill lines read, and a video host that has no
// video unless the test says so.
class BattleScreens : public BattleScene {
  protected:
    static constexpr const char* kQuietLevel =
        R"([{"Id": 1, "LevelId": 1, "LevelTime": 2, "MapId": 1, "GameLevelMonster": "", "GameLevelBoss": ""}])";

    // levels: the ConfigGameLevel rows, with level 1 the one played.
    explicit BattleScreens(const char* levels = kQuietLevel);
    ~BattleScreens() override;

    // The screen of that id as the manager made it; null before it was first asked for.
    BaseUI* Screen(UIID id) const;
    bool Shown(UIID id) const;
    // The battle dialog or screen on top of the window stack; NONEUI with none.
    UIID Top() const;
    // A press on the object at that path under the UI canvas ("SkillDialog/Panel/Offer0").
    bool Tap(std::string_view path);
    std::string TextAt(std::string_view path) const;

    // The run's skill energy rises by what `levels` levels cost, as a pickup would add it.
    void GainLevels(int levels);
    // The character loses all its life.
    void Die();
    // The last boss falls: the victory is five seconds away.
    void LastBossDies();
    void VideoResult(bool success);
    // The outcomes of the level ends reported so far, in order: "1" won, "0" lost ("10": won, then lost).
    std::string Reported() const;

    eng::testing::LogCapture log;
    FakeVideoHost* host = nullptr;
};

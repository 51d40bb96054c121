// The first level played by the autoplay from a new profile: by the real executable, twice with
// one seed, to its settled results and the profile it leaves on disk; and in process, with the
// character made to die, to a loss settled once, and on a level that never ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/Files.h"
#include "engine/testing/TestApp.h"
#include "game/battle/Character.h"
#include "game/battle/GameLevelData.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/autoplay/AutoplayRun.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "tests/e2e/GameRun.h"
#include "tests/game/battle/BattleScene.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class AutoplayExecutable : public ::testing::Test {
  protected:
    AutoplayExecutable() { fs::create_directories(work); }
    ~AutoplayExecutable() override { fs::remove_all(work); }

    const fs::path work = fs::temp_directory_path() / ("ns_autoplay_" + std::to_string(getpid()));
};

TEST_F(AutoplayExecutable, WinsTheFirstLevelFromANewProfileAndOneSeedGivesOneLine) {
    // Two runs side by side, each from a data folder of its own.
    std::vector<pid_t> runs;
    for (const char* name : {"a", "b"}) {
        runs.push_back(
            e2e::StartGame({"--autoplay", "1", "--seed", "7", "--data-dir", (work / name).string()}, {},
                           work / (std::string(name) + ".out")));
    }
    for (pid_t run : runs)
        EXPECT_EQ(e2e::WaitGame(run), 0);
    const std::vector<std::string> linesA = Lines(work / "a.out"), linesB = Lines(work / "b.out");
    ASSERT_EQ(linesA.size(), 1u) << "one line on stdout";
    EXPECT_EQ(linesA, linesB) << "the same seed plays the same run";

    const nlohmann::ordered_json line = nlohmann::ordered_json::parse(linesA[0]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : line.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "seed", "outcome", "gameTime", "kills", "coins",
                                              "playerLevel", "frames", "digest"}));
    EXPECT_EQ(line["level"], 1);
    EXPECT_EQ(line["seed"], 7);
    EXPECT_EQ(line["outcome"], "win");
    EXPECT_GT(line["kills"].get<int>(), 100);
    EXPECT_GT(line["playerLevel"].get<int>(), 1);
    EXPECT_EQ(line["digest"].get<std::string>().size(), 40u);
    const double levelSeconds = 10 * 60;
    EXPECT_GE(line["gameTime"].get<double>(), levelSeconds);
    EXPECT_GE(line["frames"].get<double>() * 0.02, line["gameTime"].get<double>() - 0.02)
        << "one fixed step a frame, and the clock stops while the boss fights";

    // The profile the run left: read as the next start would read it.
    eng::testing::TestApp app{NS_BUILD_ASSETS};
    PlayerInfo& profile = PlayerInfo::Instance();
    GameLevelManager& levels = GameLevelManager::Instance();  // its records are read with the profile
    profile.RestoreInitialValues();
    const int startCoins = profile.CoinsNum();
    eng::Files::SetDataDir(work / "a");
    profile.LoadData();
    EXPECT_EQ(profile.CoinsNum(), startCoins + line["coins"].get<int>()) << "the run's coins, settled once";
    ASSERT_TRUE(levels.GameLevelDataDic.contains(1));
    const GameLevelData& first = levels.GameLevelDataDic.at(1);
    EXPECT_EQ(first.HasAwardLevel5, 1) << "the five-minute box";
    EXPECT_EQ(first.HasAwardLevel10, 1) << "the ten-minute box";
    EXPECT_GT(first.HasAwardPassLevel, 0) << "the level passed";
    ASSERT_TRUE(levels.GameLevelDataDic.contains(2));
    EXPECT_TRUE(levels.GameLevelDataDic.at(2).Unlock()) << "the next level open";
    EXPECT_EQ(profile.CurrentGameLevel(), 2);
}

class AutoplayInProcess : public BattleScene {};

TEST_F(AutoplayInProcess, ACharacterThatDiesAndDeclinesTheReviveSettlesOnceAsALoss) {
    PlayerInfo& profile = PlayerInfo::Instance();
    const int startCoins = profile.CoinsNum();
    int settlements = 0;
    const eng::EventToken counting = GameManager::RunSettlingEvent.Add([&] { ++settlements; });

    SkillManager::Instance().StartInit();  // the learnable lines, as the home start-up reads them
    const GameLevelData before = GameLevelManager::Instance().GetGameLevelData(1);
    AutoplayRun run(app.app());
    std::string error;
    ASSERT_TRUE(run.Start(1, error)) << error;
    // Twenty seconds of battle; the level-up choices hold the clock while they open and close.
    for (int frame = 0; frame < 5000 && battle->GameTime() < 20 && run.Step(); ++frame) {
    }
    ASSERT_FALSE(run.settled());
    Hero().UpdatePlayerLife(profile.CurrentLife());
    const std::optional<AutoplaySummary> summary = run.Finish(error);
    ASSERT_TRUE(summary) << error;
    EXPECT_FALSE(summary->won);
    EXPECT_GT(summary->kills, 0);
    EXPECT_LT(summary->gameTime, 21.0f);
    // The results may fill again while they stay open: the run is settled already.
    StepSeconds(5);
    EXPECT_EQ(settlements, 1);
    EXPECT_EQ(profile.CoinsNum(), startCoins + summary->coins);
    const GameLevelData after = GameLevelManager::Instance().GetGameLevelData(1);
    EXPECT_EQ(std::vector({after.HasAwardLevel5, after.HasAwardLevel10, after.HasAwardPassLevel}),
              std::vector({before.HasAwardLevel5, before.HasAwardLevel10, before.HasAwardPassLevel}))
        << "twenty seconds earn no box and pass nothing";
    EXPECT_GE(after.MaxTime, 20) << "the best time";
    EXPECT_EQ(profile.CurrentGameLevel(), 1);
    GameManager::RunSettlingEvent.Remove(counting);
}

// A level without waves or a boss never ends: the run is called stuck once its time and the
// margin are played, and the reason says where the battle stands.
TEST_F(AutoplayInProcess, ALevelThatDoesNotEndWithinItsTimeAndTheMarginGivesTheReason) {
    Replace<ConfigGameLevel>(
        R"([{"Id": 1, "LevelId": 1, "LevelTime": 0, "MapId": 1, "GameLevelMonster": "", "GameLevelBoss": ""}])");
    AutoplayRun run(app.app());
    std::string error;
    ASSERT_TRUE(run.Start(1, error)) << error;
    EXPECT_FALSE(run.Finish(error));
    EXPECT_EQ(run.frames(), static_cast<std::int64_t>(AutoplayRun::kMarginSeconds / 0.02f));
    EXPECT_EQ(error.rfind("level 1 did not settle within 300 s of play: the battle is Play at game time ", 0),
              0u)
        << error;
    EXPECT_NE(error.find("InGameUI in front"), std::string::npos) << error;
}

}  // namespace

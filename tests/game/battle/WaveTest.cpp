/*
 * Tests how a level's wave rows become monsters on the battle clock, and the formation geometry
 * that places some of them. The fixture swaps the monster, wave, level and map tables for small
 * ones, so a test starts a level, steps the battle and reads the manager's wave entries and
 * monster list. Entries wait for their time, may warn and zoom ahead of it, and place groups until
 * their stop time. A boss wave halts the clock until that boss dies, and the last boss wins the
 * run. Other tests follow the same entries into the save file and back out of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/BaseTip.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/CameraManager.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterFormation.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/TipsManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigMap.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/profile/RecordText.h"
#include "game/foundation/save/SaveFile.h"
#include "tests/game/battle/BattleScene.h"

namespace {

using eng::Vec2;
using Type = MonsterEnterType;

// Monsters that stand still (so nothing touches the character): an ordinary one, an elite and two
// bosses of 100 life.
constexpr const char* kMonsters = R"([
  {"Id": 1, "ResId": 1, "Attack": 5, "Life": 20, "MonsterType": 1, "DeadSkillIds": "0"},
  {"Id": 2, "ResId": 6, "Attack": 9, "Life": 400, "MonsterType": 2, "DeadSkillIds": "0"},
  {"Id": 3, "ResId": 8, "Attack": 20, "Life": 100, "MonsterType": 3, "DeadSkillIds": "0"},
  {"Id": 4, "ResId": 9, "Attack": 20, "Life": 100, "MonsterType": 3, "DeadSkillIds": "0"}
])";

// Wave rows: Id, monster, time, stop, count, frequency, enter type, tip, zoom.
constexpr const char* kWaves = R"([
  {"Id": 10, "MonsterId": 1, "MonsterTime": 1, "StopTime": 3, "MonsterNum": 2, "Frequency": 1, "EnterType": 1},
  {"Id": 11, "MonsterId": 1, "MonsterTime": 3, "StopTime": 2, "MonsterNum": 1, "Frequency": 1, "EnterType": 1, "TipType": 4, "CameraSizeId": 3},
  {"Id": 12, "MonsterId": 3, "MonsterTime": 3, "StopTime": 2, "MonsterNum": 1, "Frequency": 1, "EnterType": 1, "TipType": 5},
  {"Id": 20, "MonsterId": 1, "MonsterTime": 0, "StopTime": 100, "MonsterNum": 3, "Frequency": 50, "EnterType": 1},
  {"Id": 21, "MonsterId": 2, "MonsterTime": 0, "StopTime": -1, "MonsterNum": 1, "Frequency": 1, "EnterType": 1},
  {"Id": 22, "MonsterId": 3, "MonsterTime": 1, "StopTime": 100, "MonsterNum": 3, "Frequency": 1, "EnterType": 1},
  {"Id": 23, "MonsterId": 4, "MonsterTime": 2, "StopTime": 1, "MonsterNum": 1, "Frequency": 1, "EnterType": 2},
  {"Id": 30, "MonsterId": 1, "MonsterTime": 0, "StopTime": -1, "MonsterNum": 3, "Frequency": 1, "EnterType": 10},
  {"Id": 40, "MonsterId": 1, "MonsterTime": 0, "StopTime": -1, "MonsterNum": 7, "Frequency": 1, "EnterType": 2},
  {"Id": 41, "MonsterId": 99, "MonsterTime": 0, "StopTime": -1, "MonsterNum": 1, "Frequency": 1, "EnterType": 1}
])";

// Levels: 1 repeats and stops, 2 announces, 3 fights two bosses (one listed with a missing row
// and one whose count says three), 4 places around the character in a one-unit rectangle, 5 a
// row formation and a wave of a missing monster.
constexpr const char* kLevels = R"([
  {"Id": 1, "MapId": 1, "GameLevelMonster": "10", "GameLevelBoss": ""},
  {"Id": 2, "MapId": 1, "GameLevelMonster": "11", "GameLevelBoss": "12"},
  {"Id": 3, "MapId": 1, "GameLevelMonster": "20|21", "GameLevelBoss": "22|999|23"},
  {"Id": 4, "MapId": 2, "GameLevelMonster": "30", "GameLevelBoss": ""},
  {"Id": 5, "MapId": 1, "GameLevelMonster": "40|41", "GameLevelBoss": ""}
])";

// Level 4 uses the second map: its walk size of 200 by 200 gives positions within 1 of the origin
// on both axes, while the first map's is too large to limit a spawn.
constexpr const char* kMaps = R"([
  {"Id": 1, "Name": "Map01", "MapType": 1, "width": 1024, "height": 1024, "WalkWidth": 200000, "WalkHeight": 200000, "path": "Prefabs/Map/Map01"},
  {"Id": 2, "Name": "Map01", "MapType": 3, "width": 1024, "height": 1024, "WalkWidth": 200, "WalkHeight": 200, "path": "Prefabs/Map/Map01"}
])";

// Fixture on the battle scene whose tables hold just the rows above, so each count and time in a
// test can be worked out from them. Tables must be replaced before StartLevel, which builds the
// wave entries from them.
class Waves : public BattleScene {
  protected:
    Waves() {
        WithoutSwordWaves();
        Replace<ConfigMonster>(kMonsters);
        Replace<ConfigGameLevelMonster>(kWaves);
        Replace<ConfigGameLevel>(kLevels);
        Replace<ConfigMap>(kMaps);
    }
    // The constructor has put the two-row map table in place, so the map table is initialised
    // again when a test ends.
    ~Waves() override { ConfigMap::Init(); }

    // A list slot can hold a handle whose object is gone, or a monster that has died but is still
    // listed; neither is counted.
    int Live() const {
        return static_cast<int>(std::count_if(monsters->MonsterList.begin(), monsters->MonsterList.end(),
                                              [](const auto& weak) { return weak && !weak->HasDead(); }));
    }
    // Unlike Live, this keeps dead monsters that are still listed, so a caller who wants a living
    // one must check HasDead itself. The raw pointers are good only while those monsters exist.
    std::vector<Monster*> OfType(MonsterType type) const {
        std::vector<Monster*> found;
        for (const auto& weak : monsters->MonsterList) {
            if (Monster* m = weak.Get(); m && m->Config()->MonsterType == static_cast<int>(type))
                found.push_back(m);
        }
        return found;
    }
    // Finds the entry by its wave row's Id and returns null when the level has none. The pointer
    // leads into the manager's own list, so fetch it again after anything that may rebuild that
    // list.
    MonsterData* Entry(int waveId) {
        for (MonsterData& data : monsters->MonsterDataList) {
            if (data.gamelevelMonster->Id == waveId) return &data;
        }
        return nullptr;
    }
    // Steps until the battle clock reaches t.
    void RunTo(float t) {
        // One step is 0.02 s, so the clock ends at t or up to about a step later. A boss fight
        // holds the clock still; end it before calling this. The assertion leaves only this
        // helper, not the test that called it.
        while (battle->GameTime() < t) {
            ASSERT_EQ(GameManager::gameState, GameState::Play)
                << "the clock stopped at " << battle->GameTime();
            Steps(1);
        }
    }
};

// One formation: its type, the number of monsters, and the offsets expected in the order they are
// filled. An empty list means the type yields no formation points.
struct ShapeCase {
    const char* label;
    Type type;
    int n;
    std::vector<Vec2> points;  // around the anchor
};

}  // namespace

TEST(MonsterFormation, ShapesAroundTheAnchor) {
    // Points are compared index by index, so the filling order is tested too. For Top with 7,
    // indices 0 to 4 fill the row at +0.25 in the order -0.25, -0.5, 0, 0.25, 0.5, and indices 5
    // and 6 begin the anchor's own row in the same order.
    const std::vector<ShapeCase> cases = {
        {"rows of 7: five on the row above, two on the anchor's row",
         Type::Top,
         7,
         {{-0.25f, 0.25f},
          {-0.5f, 0.25f},
          {0, 0.25f},
          {0.25f, 0.25f},
          {0.5f, 0.25f},
          {-0.25f, 0},
          {-0.5f, 0}}},
        {"columns of 7",
         Type::Left,
         7,
         {{0.25f, -0.25f},
          {0.25f, -0.5f},
          {0.25f, 0},
          {0.25f, 0.25f},
          {0.25f, 0.5f},
          {0, -0.25f},
          {0, -0.5f}}},
        {"rising diagonal of 6",
         Type::TopLeft,
         6,
         {{-0.25f, -0.25f}, {-0.5f, -0.5f}, {0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {-0.25f, -0.25f}}},
        {"falling diagonal of 10, second group",
         Type::TopRight,
         10,
         {{0.25f, -0.25f},
          {-0.25f, 0.25f},
          {0, 0},
          {0.5f, -0.5f},
          {-0.5f, 0.5f},
          {0.5f, -0.5f},
          {-0.5f, 0.5f},
          {0.25f, 0.25f},
          {1, -1},
          {-1, 1}}},
        {"falling remainder of 4",
         Type::BottomLeft,
         4,
         {{0.25f, -0.25f}, {-0.25f, 0.25f}, {0, 0}, {0.5f, -0.5f}}},
        {"one group of columns",
         Type::Right,
         5,
         {{0.25f, -0.25f}, {0.25f, -0.5f}, {0.25f, 0}, {0.25f, 0.25f}, {0.25f, 0.5f}}},
        {"one monster stands on the anchor", Type::BottomRight, 1, {{0, 0}}},
        {"no count still places one", Type::Bottom, 0, {{0, 0}}},
        {"a ring is no formation", Type::Random, 5, {}},
        {"nor is the walk rectangle", Type::FixedMap, 5, {}},
    };
    // Off the origin and with unequal coordinates, so a lost anchor or swapped axes would show.
    // The first Top point, for example, must be (9.75, 20.25).
    const Vec2 anchor{10, 20};
    for (const ShapeCase& c : cases) {
        std::vector<Vec2> points;
        MonsterFormation::Shape(c.type, anchor, c.n, points);
        // Asserted, because the loop below indexes both lists by the same i.
        ASSERT_EQ(points.size(), c.points.size()) << c.label;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Floats near 20 lie about 2e-6 apart, so 1e-5 allows a few rounding steps and nothing
            // more.
            EXPECT_NEAR(points[i].x, anchor.x + c.points[i].x, 1e-5f) << c.label << " point " << i;
            EXPECT_NEAR(points[i].y, anchor.y + c.points[i].y, 1e-5f) << c.label << " point " << i;
        }
    }
}

TEST(MonsterFormation, AnchorsBesideTheViewAndJittersOnlyRowsAndColumns) {
    struct Case {
        Type type;
        Vec2 anchor;
        bool jitter;
    };
    // Anchors are relative to the view's centre and not symmetric: the top one is 4.5 away, the
    // bottom one 5. Only the four straight sides jitter; the four corners keep their diagonals
    // exact.
    const Case cases[] = {{Type::Top, {0, 4.5f}, true},        {Type::TopLeft, {-3, 4}, false},
                          {Type::TopRight, {3, 4}, false},     {Type::Left, {-3, 0}, true},
                          {Type::Right, {3, 0}, true},         {Type::Bottom, {0, -5}, true},
                          {Type::BottomLeft, {-3, -4}, false}, {Type::BottomRight, {3, -4}, false}};
    for (const Case& c : cases) {
        // A centre of (1, 1) proves that the anchor follows the view: Top gives (1, 5.5). These
        // sums are exact in floating point, so plain equality is enough.
        EXPECT_EQ(MonsterFormation::Anchor(c.type, {1, 1}), c.anchor + Vec2(1, 1))
            << static_cast<int>(c.type);
        EXPECT_EQ(MonsterFormation::IsJittered(c.type), c.jitter) << static_cast<int>(c.type);
    }
}

// Wave 10 brings 2 monsters from 1 s, with a frequency of 1 and a stop time of 3. Groups come at
// about 1.0 and 2.04 s; the next would fall at about 3.08 s, past the stop, which leaves 4
// monsters.
TEST_F(Waves, GroupsEnterOnTheClockAndRepeatEveryFrequencyUntilTheStopTime) {
    StartLevel(1);
    std::vector<float> placements;
    int before = 0;
    // Runs well beyond the stop time of 3, so a late third group would be caught.
    while (battle->GameTime() < 6) {
        Steps(1);
        // A changed count is taken as a placement, which holds because nothing dies during this
        // run.
        if (Live() != before) placements.push_back(battle->GameTime());
        before = Live();
    }
    // At 1 s, then each time the timer has reached 1 s (one step of counting past it), never past 3 s.
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_NEAR(placements[0], 1.0f, 0.021f);
    EXPECT_NEAR(placements[1] - placements[0], 1.04f, 0.021f);
    EXPECT_EQ(Live(), 4);
    // Enter type 1 places monsters on a ring between 4 and 5 units out, measured here from the
    // origin; the 1e-4 allows for rounding.
    for (const auto& weak : monsters->MonsterList) {
        const float d = weak->transform().position().xy().Length();
        EXPECT_GE(d, 4.0f - 1e-4f);
        EXPECT_LE(d, 5.0f + 1e-4f);
    }
    // A monster whose object is gone leaves the list at the next step.
    eng::Destroy(&monsters->MonsterList.front()->gameObject());
    Steps(2);
    EXPECT_EQ(monsters->MonsterList.size(), 3u);
}

TEST_F(Waves, AnnouncesAndZoomsTwoSecondsAhead) {
    StartLevel(2);
    RunTo(0.98f);
    EXPECT_TRUE(TipsManager::Instance()->TipsList().empty());
    RunTo(1.02f);
    // Both announcements are full-screen warnings; the row's tip type only picks the text.
    std::vector<std::string> texts;
    for (BaseTip* tip : TipsManager::Instance()->TipsList()) {
        EXPECT_EQ(tip->tipType, TipType::BOSSTip);
        texts.push_back(tip->Args);
    }
    // Both warnings appear together and their order in the list is not part of the rule, so both
    // sides are sorted before comparing.
    std::sort(texts.begin(), texts.end());
    std::vector<std::string> expected = {Localization::GetString("BOSSTip"),
                                         Localization::GetString("MoreMonsterTip")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts, expected);
    EXPECT_FLOAT_EQ(CameraFollow::Instance()->targetSize, 7.0f);
    // The warning and zoom flags are set while the wave itself is still waiting for its 3 s;
    // entering is a separate state.
    EXPECT_TRUE(Entry(11)->isTip && Entry(11)->isLerpCamera && !Entry(11)->isEnterGame);
}

// Level 3 starts with three ordinary monsters and an elite at 0 s, then has boss waves at 1 s and
// 2 s. The test walks through both fights in order, since the second can begin only once the first
// boss's death lets the clock run on.
TEST_F(Waves, ABossClearsTheOrdinaryMonstersStopsTheClockAndTheLastBossWins) {
    StartLevel(3);
    Steps(1);
    ASSERT_EQ(OfType(MonsterType::Normal).size(), 3u);
    ASSERT_EQ(OfType(MonsterType::Elitist).size(), 1u);
    // One missing boss row and one boss row of three: two bosses, one each.
    EXPECT_EQ(monsters->bossNum, 2);
    // Taken before the boss enters, so the difference counts just the ordinary monsters its
    // arrival clears: three, and not the elite.
    const int killedBefore = PlayerInfo::Instance().CurrentKilled();

    RunTo(1.0f);
    EXPECT_EQ(GameManager::GetFightState(), FightState::Boss);
    EXPECT_EQ(PlayerInfo::Instance().CurrentKilled(), killedBefore + 3);
    EXPECT_EQ(Live(), 2) << "the elite and one boss";
    ASSERT_EQ(OfType(MonsterType::Boss).size(), 1u);
    const float frozen = battle->GameTime();
    // Four seconds of steps. Wave 22 has a frequency of 1 and a count of 3, and wave 23 is due at
    // 2 s, yet neither adds a boss while the clock stands.
    Steps(200);
    EXPECT_FLOAT_EQ(battle->GameTime(), frozen);
    EXPECT_EQ(OfType(MonsterType::Boss).size(), 1u) << "a boss entry does not repeat";

    std::vector<float> bar;
    // The handler stays attached and writes to a local by reference, so bar has to outlive the
    // later hits on the second boss.
    monsters->BossLifeRateEvent.Add([&](float rate) { bar.push_back(rate); });
    Monster* first = OfType(MonsterType::Boss).front();
    // With 100 life, a hit of 40 leaves a rate of 0.6 and the next of 60 leaves 0.
    first->ApplyDamage(40, false, 0);
    first->ApplyDamage(60, false, 0);
    EXPECT_EQ(bar, (std::vector<float>{0.6f, 0.0f}));
    EXPECT_EQ(GameManager::GetFightState(), FightState::Normal) << "a boss remains";

    RunTo(2.0f);
    ASSERT_EQ(GameManager::GetFightState(), FightState::Boss);
    std::vector<Monster*> bosses = OfType(MonsterType::Boss);
    // The first boss may still be listed though dead, so the living one is searched for. The
    // assertion on the fight state above is what makes dereferencing the result sound.
    Monster* second = *std::find_if(bosses.begin(), bosses.end(), [](Monster* m) { return !m->HasDead(); });
    second->ApplyDamage(100, false, 0);
    EXPECT_EQ(GameManager::GetFightState(), FightState::Boss) << "the last boss leaves the fight state";
    // The magnet is still off 1.4 s after the last boss's death and on by 1.6 s, with the game
    // still in play; the win is in place by 5.1 s.
    app.StepSeconds(1.4f);
    EXPECT_FALSE(PlayerManager::Instance().AutoMagnetEquip());
    app.StepSeconds(0.2f);
    EXPECT_TRUE(PlayerManager::Instance().AutoMagnetEquip());
    EXPECT_EQ(GameManager::GetGameState(), GameState::Play);
    app.StepSeconds(3.5f);
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(Waves, ABossDeathIsSavedWithItsLifeAtZero) {
    StartLevel(3);
    RunTo(1.0f);
    Monster* boss = OfType(MonsterType::Boss).front();
    // A living boss's life is kept in its wave entry and follows each hit, 100 then 70, so a save
    // can tell a wounded boss from a dead one.
    EXPECT_EQ(Entry(22)->HP, 100) << "recorded alive the moment it entered";
    boss->ApplyDamage(30, false, 0);
    EXPECT_EQ(Entry(22)->HP, 70);
    // More damage than the 70 life left: the saved value must be 0, not negative. The test never
    // asks for a save, so the file read next has to come from the death itself.
    boss->ApplyDamage(500, false, 0);
    const SaveFile::Loaded saved = SaveFile::Load(PlayerInfo::GetSavePath(), PlayerInfo::SECRET());
    ASSERT_NE(saved.source, SaveFile::Source::None);
    std::string waves;
    for (const auto& [name, text] : SaveFile::DecodeEntries(saved.payload)) {
        if (name == "MonsterData") waves = text;
    }
    MonsterData bossEntry;
    // Entries read from text are matched by their saved row id, not through the row pointer that
    // Entry uses.
    for (const MonsterData& entry : RecordText::ReadList<MonsterData>(waves)) {
        if (entry.configGameLevelMonsterId == 22) bossEntry = entry;
    }
    EXPECT_TRUE(bossEntry.isEnterGame);
    EXPECT_EQ(bossEntry.HP, 0) << waves;
}

// Resumes level 3 from saved text. For a boss that had entered, the saved life decides: above zero
// it enters again, at zero it counts as already dead. An ordinary wave stays entered and keeps its
// timer.
TEST_F(Waves, AResumedRunTakesBackEveryEntryState) {
    struct Saved {
        const char* label;
        const char* text;
        bool kept;
        bool enteredAfter;
    };
    // In each text the first field is the entered flag, the fourth the group timer, the fifth the
    // wave row's id and the last the life.
    const Saved saved[] = {
        {"ordinary entry mid-way", "1,0,0,0.5,20,1,0", true, true},
        {"boss alive at the save, also one never hit", "1,1,0,0,22,3,100", true, false},
        {"boss that died", "1,0,0,0,23,4,0", true, true},
        {"wave row gone from the tables", "1,0,0,0,777,1,0", false, false},
        {"text that did not read", "1,0,x", false, false},
    };
    PlayerInfo& profile = PlayerInfo::Instance();
    std::string all;
    for (const Saved& s : saved)
        all += std::string(s.text) + "|";
    profile.MonsterDataList = RecordText::ReadList<MonsterData>(all);
    // The saved entries, the time and the level must all be set before StartGame, which takes them
    // over. At 42 s each wave's start time is past, so the living boss returns on the first step.
    profile.SetCurrentGameTime(42);
    PlayerInfo::Instance().SetCurrentGameLevel(3);
    battle->SetGameTime(42);
    battle->StartGame();

    // Rows 20, 22 and 23 remain. The unknown row and the unreadable text are dropped, and row 21,
    // which level 3 lists but the save lacks, is not added.
    ASSERT_EQ(monsters->MonsterDataList.size(), 3u);
    EXPECT_EQ(monsters->bossNum, 2);
    // One of two bosses is already dead, so a single further boss death must win the run.
    EXPECT_EQ(monsters->bossDeadNum, 1);
    EXPECT_TRUE(Entry(20)->isEnterGame);
    EXPECT_FLOAT_EQ(Entry(20)->tempCreateTime, 0.5f);
    EXPECT_FALSE(Entry(22)->isEnterGame) << "enters again";
    EXPECT_TRUE(Entry(23)->isEnterGame);

    Steps(1);
    std::vector<Monster*> bosses = OfType(MonsterType::Boss);
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(bosses.front()->Life(), 100);
    EXPECT_EQ(GameManager::GetFightState(), FightState::Boss);
    bosses.front()->ApplyDamage(100, false, 0);
    app.StepSeconds(5.1f);
    EXPECT_EQ(Outcome(), "won") << "the re-entered boss was the last";
}

// With the character at (100, 100) and the walk rectangle within 1 of the origin, no allowed point
// lies near the character. The search for places must still end, and put all three monsters inside
// the rectangle.
TEST_F(Waves, AWalkRectangleSpawnEndsWhenTheCharacterStandsFarOutside) {
    StartLevel(4);
    Hero().transform().SetPosition({100, 100, 0});
    // Called directly, without a step, so the wave is placed once from exactly this position.
    monsters->GetRandomMonsterAll(*ConfigGameLevelMonster::GetByKey(30), *ConfigMonster::GetByKey(1));
    ASSERT_EQ(Live(), 3);
    for (const auto& weak : monsters->MonsterList) {
        const Vec2 p = weak->transform().position().xy();
        EXPECT_TRUE(std::abs(p.x) <= 1.0f && std::abs(p.y) <= 1.0f) << p.x << ", " << p.y;
    }
}

TEST_F(Waves, AFormationEntryPlacesItsShapeWithJitterAndAMissingMonsterIsSkipped) {
    // Capture has to begin before StartLevel, because the missing monster is reported while the
    // level's entries are built.
    eng::testing::LogCapture log;
    StartLevel(5);
    EXPECT_TRUE(log.Contains("请检查关卡怪物配置表中错误怪物ID：99"));
    ASSERT_EQ(monsters->MonsterDataList.size(), 1u);
    Steps(1);
    ASSERT_EQ(Live(), 7);
    std::vector<Vec2> shape;
    // The exact shape is computed again from the current view centre, as the anchor moves with it.
    MonsterFormation::Shape(Type::Top, MonsterFormation::Anchor(Type::Top, CameraManager::Center()), 7,
                            shape);
    // Monsters are listed in the order of the shape's points, so index i pairs each with its own
    // point. Jitter may shift it by up to 1 on each axis.
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 p = monsters->MonsterList[i]->transform().position().xy();
        EXPECT_LE(std::abs(p.x - shape[i].x), 1.0f + 1e-4f);
        EXPECT_LE(std::abs(p.y - shape[i].y), 1.0f + 1e-4f);
    }
}

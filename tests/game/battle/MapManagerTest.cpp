/*
 * Checks which ground blocks lie under a walking character, how they are recycled, and the
 * rectangle the character may walk in. The fixture builds a small scene and swaps in maps of
 * 10-unit blocks; StartLevel lays a map, and WalkTo moves the character and ticks the manager by
 * hand. Results are read from the manager's block list, the "Map" pool and the log line that a
 * check writes. Map rows and the player's character are shared by the process, so TearDown puts
 * them back. The final test stands apart and measures the block templates of the shipped maps.
 */
#include "game/battle/MapManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/pool/PoolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/testing/TestApp.h"
#include "game/battle/BattleComponents.h"
#include "game/battle/Character.h"
#include "game/battle/MapBlock.h"
#include "game/battle/PlayerManager.h"
#include "game/foundation/config/ConfigMap.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/profile/PlayerInfo.h"

namespace {

using Cell = std::pair<int, int>;

// Maps of 1000-pixel (10-unit) blocks; the shipped levels 1, 2 and 3 point at rows 1, 2 and 3.
constexpr const char* kTestMaps = R"([
  {"Id": 1, "Name": "Map01", "MapType": 1, "width": 1000, "height": 1000, "WalkWidth": 1100, "WalkHeight": 900, "path": "Prefabs/Map/Map01"},
  {"Id": 2, "Name": "Map02", "MapType": 2, "width": 1000, "height": 1000, "WalkWidth": 1000, "WalkHeight": 200000, "path": "Prefabs/Map/Map02"},
  {"Id": 3, "Name": "Map03", "MapType": 3, "width": 1000, "height": 1000, "WalkWidth": 2200, "WalkHeight": 2200, "path": "Prefabs/Map/Map03"}
])";
constexpr int kGridLevel = 1;
constexpr int kUpAndDownLevel = 2;
constexpr int kFixedLevel = 3;

class MapTiling : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scene below names its component by type, so the types are registered before it is
        // instantiated.
        RegisterBattleComponents();
        ConfigMap::datas();  // loaded first, so the test rows below replace the shipped ones
        ConfigTable<ConfigMap>::FromJson(kTestMaps);

        const eng::Template scene("MapManager", nlohmann::json::parse(R"({
            "name": "MapManager",
            "components": [{"type": "MapManager", "mapRoot": "MapRoot"}],
            "children": [{"name": "MapRoot"}]})"));
        eng::GameObject* object = eng::Instantiate(scene);
        manager = object->GetComponent<MapManager>();
        mapRoot = object->transform().Find("MapRoot");
        input = eng::GameObject::Create("InputManager")->AddComponent<InputManager>();
        // The manager looks for a new block only while the joystick is held, so the tests walk
        // with it held unless they say otherwise.
        input->inputMove = true;
        character = eng::GameObject::Create("Character")->AddComponent<Character>();
        PlayerManager::Instance().character = character;
    }
    void TearDown() override {
        // PlayerManager outlives this test's scene, so it must not keep a character that goes away
        // with `app`.
        PlayerManager::Instance().character = nullptr;
        ConfigMap::Init();
    }

    void StartLevel(int level) {
        // Init takes no level; it uses the profile's current one, which is therefore set first.
        PlayerInfo::Instance().SetCurrentGameLevel(level);
        manager->Init();
    }
    // Places the character directly, with no walking in between, so one step may jump over several
    // blocks.
    void WalkTo(float x, float y) {
        character->transform().SetPosition({x, y, 0});
        manager->Tick(0.02f);
    }
    // Keeps the manager's own order, which the tests of the first layout compare. Each block must
    // still be alive.
    std::vector<Cell> Cells() const {
        std::vector<Cell> cells;
        for (const auto& weak : manager->MapBlocks()) {
            const MapBlock* block = weak.Get();
            cells.emplace_back(block->BlockX, block->BlockY);
        }
        return cells;
    }
    // A multiset, so that two blocks on one cell count as two; a plain set would hide the double.
    std::multiset<Cell> CellSet() const {
        const std::vector<Cell> cells = Cells();
        return {cells.begin(), cells.end()};
    }
    // Every live block out of the pool, under the map root, standing on its cell; nothing else out.
    void ExpectBlocksPlaced() const {
        eng::Pool& pool = eng::PoolManager::Pools("Map");
        std::set<const eng::GameObject*> live;
        for (const auto& weak : manager->MapBlocks()) {
            const MapBlock* block = weak.Get();
            ASSERT_NE(block, nullptr);
            const eng::GameObject& object = block->gameObject();
            live.insert(&object);
            EXPECT_TRUE(pool.IsSpawned(&object));
            EXPECT_EQ(object.transform().parent(), mapRoot);
            const eng::Vec3 p = object.transform().position();
            // A block of 1000 pixels is 10 units wide, so cell (2, 1) stands at (20, 10).
            EXPECT_FLOAT_EQ(p.x, block->BlockX * 10.0f);
            EXPECT_FLOAT_EQ(p.y, block->BlockY * 10.0f);
            EXPECT_FLOAT_EQ(p.z, 0.0f);
        }
        const std::vector<eng::GameObject*> spawned = pool.Spawned();
        // Compared as sets in both directions: a block left out in the pool but dropped from the
        // list fails here, as does a listed one that the pool has taken back.
        EXPECT_EQ(std::set<const eng::GameObject*>(spawned.begin(), spawned.end()), live);
        // The set folds repeats, so equal sizes mean that no block is listed twice.
        EXPECT_EQ(live.size(), manager->MapBlocks().size());
    }

    // The cells expected around `centre`: three by three, or with `column` just the three of its
    // own column, since dx then stays 0.
    static std::multiset<Cell> Around(Cell centre, bool column) {
        std::multiset<Cell> cells;
        for (int dx = column ? 0 : -1; dx <= (column ? 0 : 1); ++dx) {
            for (int dy = -1; dy <= 1; ++dy)
                cells.insert({centre.first + dx, centre.second + dy});
        }
        return cells;
    }

    struct Step {
        float x, y;
        bool checks;  // walked more than a third of a block since the last check
        Cell centre;  // the character's block after the step
    };
    // Takes the steps in order from where the last check left off, so each expectation depends on
    // the steps before it. `column` chooses the shape that Around expects.
    void Walk(const std::vector<Step>& steps, bool column) {
        eng::testing::LogCapture log;
        for (const Step& step : steps) {
            // Cleared for each step, so the count below is of this step's checks.
            log.Clear();
            WalkTo(step.x, step.y);
            const std::string where = "at (" + std::to_string(step.x) + ", " + std::to_string(step.y) + ")";
            EXPECT_EQ(log.Count("tempBlockX:"), step.checks ? 1 : 0) << where;
            if (step.checks) {
                const std::string line = "tempBlockX:" + std::to_string(step.centre.first) +
                                         "/tempBlockY:" + std::to_string(step.centre.second);
                EXPECT_TRUE(log.Contains(line)) << where << " expected " << line;
            }
            // Compared without order, since a moving map may list its blocks differently from its
            // first layout. A step without a check must still show the old centre.
            EXPECT_EQ(CellSet(), Around(step.centre, column)) << where;
            ExpectBlocksPlaced();
        }
    }

    // Built before SetUp and destroyed after TearDown. The pointers below refer to objects of its
    // scene and own nothing.
    eng::testing::TestApp app{NS_BUILD_ASSETS};
    MapManager* manager = nullptr;
    eng::Transform* mapRoot = nullptr;
    InputManager* input = nullptr;
    Character* character = nullptr;
};

}  // namespace

TEST_F(MapTiling, GridLaysNineBlocksColumnByColumnTopDown) {
    StartLevel(kGridLevel);
    EXPECT_EQ(manager->CurrentMapType(), MapType::Grid);
    // x runs from -1 to 1, and within each column y runs from 1 down to -1.
    EXPECT_EQ(Cells(), (std::vector<Cell>{
                           {-1, 1}, {-1, 0}, {-1, -1}, {0, 1}, {0, 0}, {0, -1}, {1, 1}, {1, 0}, {1, -1}}));
    ExpectBlocksPlaced();
}

TEST_F(MapTiling, GridKeepsTheBlocksAroundTheWalkingCharacter) {
    StartLevel(kGridLevel);
    const std::vector<eng::GameObject*> first = eng::PoolManager::Pools("Map").Spawned();
    // A third of a block is 3.33 units, so 3.4 is just enough for a check. 0.34 rounds to block 0,
    // so the check finds nothing to move.
    Walk({{3.4f, 0, true, {0, 0}}}, false);
    EXPECT_EQ(eng::PoolManager::Pools("Map").Spawned(), first);  // the same blocks stay out

    // Distance counts from the last check, not the last step. The block is the position divided by
    // 10, with halves going to the even number: 0.5 to 0, 1.5 and 2.5 to 2. At (25, 15) y is 3
    // from the check at 12, too little, so the centre stays at 1 although 1.5 would round to 2;
    // the next step makes up for it.
    Walk(
        {
            {5, 0, false, {0, 0}},      // 1.6 from the last check
            {8.4f, 0, true, {1, 0}},    //
            {15, 0, true, {2, 0}},      // 1.5 rounds to 2
            {-5, 0, true, {0, 0}},      // -0.5 rounds to 0, not -1
            {25, 0, true, {2, 0}},      // 2.5 rounds to 2, not 3
            {25, 12, true, {2, 1}},     // a check in y alone
            {25, 15, false, {2, 1}},    // 3 from the last check
            {5, 15, true, {0, 2}},      // 0.5 to 0 and 1.5 to 2 in one check
            {-31, -29, true, {-3, -3}}  // a jump past every block replaces all nine
        },
        false);
}

TEST_F(MapTiling, UpAndDownTilesOnlyTheCharactersColumn) {
    StartLevel(kUpAndDownLevel);
    // Here y runs upwards from -1, the other way round from the grid.
    EXPECT_EQ(Cells(), (std::vector<Cell>{{0, -1}, {0, 0}, {0, 1}}));
    ExpectBlocksPlaced();
    // 1.5 rounds to column 2, so all three blocks change column at once. At x = -4 the block is
    // -0.4, which rounds to 0, and the row stays at 1.
    Walk(
        {
            {15, 0, true, {2, 0}},  // sideways: the old column goes
            {15, 12, true, {2, 1}},
            {-4, 12, true, {0, 1}},
        },
        true);
}

TEST_F(MapTiling, FixedPlacesOneBlockThatNeverMoves) {
    StartLevel(kFixedLevel);
    EXPECT_EQ(Cells(), (std::vector<Cell>{{0, 0}}));
    ExpectBlocksPlaced();
    eng::testing::LogCapture log;
    // More than three blocks away in both directions, far past the distance that makes the other
    // map types check.
    WalkTo(35, -42);
    EXPECT_FALSE(log.Contains("tempBlockX:"));
    EXPECT_EQ(Cells(), (std::vector<Cell>{{0, 0}}));
}

TEST_F(MapTiling, NoCheckWithoutTheJoystickHeldOrWithoutACharacter) {
    StartLevel(kGridLevel);
    eng::testing::LogCapture log;
    input->inputMove = false;
    // With the joystick held, 15 would be a check and block 2, so the unchanged cells come from
    // the released stick.
    WalkTo(15, 0);
    EXPECT_FALSE(log.Contains("tempBlockX:"));
    EXPECT_EQ(CellSet(), Around({0, 0}, false));

    input->inputMove = true;
    eng::Destroy(&character->gameObject());
    // Lets the destruction run its course before the manager is ticked without its character.
    app.StepFrames(1);
    // Ticked directly, because WalkTo would touch the destroyed character.
    manager->Tick(0.02f);
    EXPECT_FALSE(log.Contains("tempBlockX:"));
    EXPECT_EQ(CellSet(), Around({0, 0}, false));
}

TEST_F(MapTiling, ANewRunReturnsTheBlocksToThePoolAndReusesThem) {
    StartLevel(kGridLevel);
    eng::Pool& pool = eng::PoolManager::Pools("Map");
    // Kept over the later starts, so its counters show what happens to the same sub-pool from run
    // to run.
    const eng::SubPool* sub = pool.FindSubPool("Map01");
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->options().limitInstances);
    EXPECT_EQ(sub->options().limitAmount, 10);
    EXPECT_EQ(sub->totalCount(), 9);

    StartLevel(kGridLevel);  // the same level again: the nine come back out, nothing new is made
    // The nine blocks go back before new ones are asked for. Taking the new ones first would need
    // 18, more than the limit of 10.
    EXPECT_EQ(sub->totalCount(), 9);
    EXPECT_EQ(sub->spawnedCount(), 9);

    StartLevel(kFixedLevel);
    // The blocks of the map left behind return to their sub-pool but are not destroyed: none is
    // out and nine are waiting.
    EXPECT_EQ(sub->spawnedCount(), 0);
    EXPECT_EQ(sub->despawnedCount(), 9);
    ASSERT_NE(pool.FindSubPool("Map03"), nullptr);
    EXPECT_EQ(pool.FindSubPool("Map03")->spawnedCount(), 1);
    ExpectBlocksPlaced();
}

TEST_F(MapTiling, WalkRectangleComesFromTheLevelsMap) {
    StartLevel(kGridLevel);  // 1100 x 900 pixels around the origin
    // 100 pixels are one unit, so 1100 pixels are 11 units, half to each side of the origin: -5.5
    // to 5.5. The 900 pixels of height give -4.5 to 4.5 in the same way.
    EXPECT_FLOAT_EQ(MapManager::MinWalkX(), -5.5f);
    EXPECT_FLOAT_EQ(MapManager::MaxWalkX(), 5.5f);
    EXPECT_FLOAT_EQ(MapManager::MinWalkY(), -4.5f);
    EXPECT_FLOAT_EQ(MapManager::MaxWalkY(), 4.5f);
    struct Case {
        eng::Vec3 p;
        bool inside;
        float clampedX, clampedY;
    };
    // The edge itself counts as inside, and z plays no part: (5.5, -4.5, 3) is allowed. One axis
    // out of range is enough to be outside, and each axis is clamped alone, so (5.6, 0) becomes
    // (5.5, 0).
    const Case cases[] = {
        {{0, 0, 0}, true, 0, 0},
        {{5.5f, -4.5f, 3}, true, 5.5f, -4.5f},
        {{5.6f, 0, 0}, false, 5.5f, 0},
        {{0, -4.6f, 0}, false, 0, -4.5f},
        {{-20, 20, 0}, false, -5.5f, 4.5f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapManager::IsRightPos(c.p), c.inside) << c.p.x << "," << c.p.y;
        EXPECT_FLOAT_EQ(MapManager::ClampWalkX(c.p.x), c.clampedX);
        EXPECT_FLOAT_EQ(MapManager::ClampWalkY(c.p.y), c.clampedY);
    }
}

TEST_F(MapTiling, BlocksComeFromTheSubPoolOfTheRowsName) {
    // A Name other than the template file's: it still names the blocks' sub-pool.
    ConfigTable<ConfigMap>::FromJson(
        R"([{"Id": 1, "Name": "Meadow", "MapType": 1, "width": 1000, "height": 1000, "path": "Prefabs/Map/Map01"}])");
    // The first run creates the sub-pool and the second has to find it again under the row's name.
    // A lookup by the template's own name would miss it.
    for (int run = 0; run < 2; ++run) {
        StartLevel(kGridLevel);
        EXPECT_EQ(manager->MapBlocks().size(), 9u) << "run " << run;
        EXPECT_TRUE(eng::PoolManager::Pools("Map").HasSubPool("Meadow"));
        ExpectBlocksPlaced();
    }
}

TEST_F(MapTiling, MissingRowsTemplatesAndSizesAreLoggedAndLayNothing) {
    struct Case {
        const char* name;
        int level;
        const char* maps;
        const char* logged;
    };
    // The cases break the chain from level to ground one link at a time: the level's row, the
    // map's row, the template at its path, and the block size. A width of 0 must be refused before
    // a position is divided by it.
    const Case cases[] = {
        {"no level row", 999, kTestMaps, "no ConfigGameLevel row 999"},
        {"no map row", kGridLevel,
         R"([{"Id": 2, "Name": "Map02", "MapType": 2, "width": 1000, "height": 1000}])",
         "no ConfigMap row 1"},
        {"no template", kGridLevel,
         R"([{"Id": 1, "Name": "Lost", "MapType": 1, "width": 1000, "height": 1000, "path": "Prefabs/Map/Lost"}])",
         "configMap.path err0r:Prefabs/Map/Lost"},
        {"no size", kGridLevel,
         R"([{"Id": 1, "Name": "Map01", "MapType": 1, "width": 0, "height": 1000, "path": "Prefabs/Map/Map01"}])",
         "has no block size"},
    };
    for (const Case& c : cases) {
        // A good start first, so nine blocks are out and the failing start has to take them back,
        // not merely lay none.
        StartLevel(kGridLevel);
        ASSERT_EQ(manager->MapBlocks().size(), 9u);
        ConfigTable<ConfigMap>::FromJson(c.maps);
        // Begins after the good start, so it holds what the failing one logs.
        eng::testing::LogCapture log;
        StartLevel(c.level);
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        EXPECT_TRUE(manager->MapBlocks().empty()) << c.name;
        WalkTo(40, 40);  // nothing to tile with, and no crash
        EXPECT_TRUE(manager->MapBlocks().empty()) << c.name;
        EXPECT_TRUE(eng::PoolManager::Pools("Map").Spawned().empty()) << c.name;
        // The next case begins with a good start and needs these rows again.
        ConfigTable<ConfigMap>::FromJson(kTestMaps);
    }
}

// The shipped maps: each block template is a whole number of the art's 512-pixel ground tiles,
// laid edge to edge on the map's sorting layer, so neighbouring blocks meet without seams.
TEST(ShippedMaps, BlocksAreWholeGroundTilesEdgeToEdge) {
    // This test has no fixture, so it brings up its own app and registers the components the
    // templates use.
    eng::testing::TestApp app(NS_BUILD_ASSETS);
    RegisterBattleComponents();
    constexpr int kTilePixels = 512;
    constexpr float kTile = kTilePixels / 100.0f;
    for (const ConfigMap& row : ConfigMap::datas()) {
        SCOPED_TRACE(row.Name);
        // Without this, the integer division below would drop a remainder and expect too few
        // tiles.
        ASSERT_EQ(row.width % kTilePixels, 0);
        ASSERT_EQ(row.height % kTilePixels, 0);
        // The types are numbered from Grid to Fixed, so a value outside that range is no map type.
        EXPECT_GE(row.MapType, static_cast<int>(MapType::Grid));
        EXPECT_LE(row.MapType, static_cast<int>(MapType::Fixed));
        auto prototype = eng::Resources::Load<eng::Template>(row.path);
        ASSERT_NE(prototype, nullptr);
        eng::GameObject* block = eng::Instantiate(*prototype);
        EXPECT_NE(block->GetComponent<MapBlock>(), nullptr);

        const int columns = row.width / kTilePixels;
        const int rows = row.height / kTilePixels;
        // Tiles are counted from 0 at the left and bottom, so a block of 2 by 2 expects (0, 0) to
        // (1, 1).
        std::set<Cell> expected;
        for (int i = 0; i < columns; ++i) {
            for (int j = 0; j < rows; ++j)
                expected.insert({i, j});
        }
        std::set<Cell> tiles;
        for (const eng::SpriteRenderer* tile : block->GetComponentsInChildren<eng::SpriteRenderer>()) {
            EXPECT_EQ(tile->sortingLayerName(), "Map");
            ASSERT_NE(tile->sprite(), nullptr);
            const eng::Vec3 p = tile->transform().localPosition();
            // Tiles are centred on the block's origin, so half of the count less one turns an
            // offset into an index. With two columns the tiles stand at -2.56 and 2.56, which is
            // -0.5 and 0.5 tiles, and adding 0.5 gives 0 and 1.
            const float column = p.x / kTile + (columns - 1) / 2.0f;
            const float line = p.y / kTile + (rows - 1) / 2.0f;
            // A gap or an overlap between tiles leaves a fraction here. It is checked before the
            // rounding below would hide it.
            EXPECT_NEAR(column, std::round(column), 1e-3f);
            EXPECT_NEAR(line, std::round(line), 1e-3f);
            tiles.insert({static_cast<int>(std::lround(column)), static_cast<int>(std::lround(line))});
        }
        EXPECT_EQ(tiles, expected);
        // Two tiles on one spot fold into one in the set, so the number of renderers is compared
        // as well.
        EXPECT_EQ(block->GetComponentsInChildren<eng::SpriteRenderer>().size(), expected.size());
    }
}

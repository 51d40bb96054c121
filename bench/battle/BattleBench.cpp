// The battle's fixed step on the shipped main scene, templates and pools: 1,000 monsters chasing
// the steered character and 500 pickups on the ground, beside the same objects standing idle
// (the battle not playing). Each load runs a warm-up, then times every frame of one fixed step and
// ends with one summary line: "battle step <load>: median <x> ms, p99 <y> ms".
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneManager.h"
#include "engine/resources/Template.h"
#include "engine/system/Files.h"
#include "engine/system/Random.h"
#include "engine/testing/TestApp.h"
#include "game/battle/BaseItem.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/PlayerManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigMonsterRes.h"
#include "game/foundation/config/ConfigTable.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"

namespace {

constexpr int kMonsters = 1000;
constexpr int kPickups = 500;
constexpr int kWarmUp = 100;
constexpr int kTimed = 1500;
// The character walks a circle of radius 3 about this point (one radian a second at 3 units a
// second); monsters and pickups start in rings around it, within reach of the 20-unit despawn.
constexpr eng::Vec2 kCircleCentre{0, 3};

// The first level without waves, so only the objects placed here take part.
constexpr const char* kQuietLevel = R"([{"Id": 1, "MapId": 1, "GameLevelMonster": "", "GameLevelBoss": ""}])";

struct Load {
    const char* name;
    bool playing;
};

eng::Vec2 InRing(float minRadius, float maxRadius) {
    const float angle = eng::Random::Range(0.0f, 2 * eng::kPi);
    const float r = eng::Random::Range(minRadius, maxRadius);
    return kCircleCentre + eng::Vec2{std::cos(angle), std::sin(angle)} * r;
}

void PlaceMonsters() {
    MonsterManager& manager = *MonsterManager::Instance();
    const int rows[] = {1001, 1002, 1003, 1004, 1005};
    for (int i = 0; i < kMonsters; ++i) {
        const ConfigMonster& row = *ConfigMonster::GetByKey(rows[i % 5]);
        const ConfigMonsterRes& res = *ConfigMonsterRes::GetByKey(row.ResId);
        eng::GameObject* object = eng::PoolManager::Pools(MonsterManager::poolName)
                                      .Spawn(eng::Resources::Load<eng::Template>(res.path));
        const eng::Vec2 p = InRing(4, 14);
        object->transform().SetPosition({p.x, p.y, 0});
        auto* monster = object->GetComponent<Monster>();
        monster->Init(row, *ConfigGameLevelMonster::GetByKey(101));
        manager.MonsterList.emplace_back(monster);
    }
}

void PlacePickups() {
    const ConfigItem& gem = *ConfigItem::GetByKey(ItemManager::kStartEnergyItemId);
    for (int i = 0; i < kPickups; ++i) {
        BaseItem* item = ItemManager::Instance()->Spawn(gem);
        item->Init(gem);
        const eng::Vec2 p = InRing(8, 13);
        item->transform().SetPosition({p.x, p.y, 0});
    }
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

// Milliseconds of each timed frame.
std::vector<double> Run(const Load& load) {
    eng::testing::TestApp app(NS_BUILD_ASSETS);
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.RestoreInitialValues();
    GameManager::gameState = GameState::Idle;
    eng::SceneManager::LoadScene("MainScene");
    app.StepFrames(1, 0);
    GameManager& battle = *GameManager::Instance();
    battle.SetGameTime(0);
    battle.StartGame();
    // Nothing ends the run while it is timed.
    PlayerManager::Instance().character->SetUnmatched(true);
    PlaceMonsters();
    PlacePickups();
    if (!load.playing) GameManager::gameState = GameState::Idle;

    InputManager& input = *InputManager::Instance();
    input.inputMove = true;
    std::vector<double> times;
    times.reserve(kTimed);
    for (int i = 0; i < kWarmUp + kTimed; ++i) {
        const float angle = static_cast<float>(i) * eng::Time::kFixedDeltaTime;
        input.UpdateInputDirection({std::cos(angle), std::sin(angle)});
        const auto start = std::chrono::steady_clock::now();
        app.StepFrames(1, eng::Time::kFixedDeltaTime);
        const auto end = std::chrono::steady_clock::now();
        if (i >= kWarmUp) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::printf("%s: %zu monsters and %zu pickups left of %d and %d\n", load.name,
                MonsterManager::Instance()->MonsterList.size(), ItemManager::Instance()->DropItemList.size(),
                kMonsters, kPickups);
    return times;
}

}  // namespace

int main() {
    eng::Resources::SetRoot(NS_BUILD_ASSETS);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "ns_bench_battle";
    eng::Files::SetDataDir(data);
    Log::IsEnable = false;
    RegisterGameComponents();
    eng::SortingLayers::Set({"Default", "Map", "Item", "Monster", "Player", "Effect", "Tips"});
    ConfigGameLevel::datas();
    ConfigTable<ConfigGameLevel>::FromJson(kQuietLevel);

    const Load loads[] = {{"1000 monsters chasing, 500 pickups", true},
                          {"1000 monsters, 500 pickups, idle", false}};
    double medians[2] = {};
    std::string summary;
    for (int i = 0; i < 2; ++i) {
        const std::vector<double> times = Run(loads[i]);
        medians[i] = Percentile(times, 0.5);
        char line[160];
        std::snprintf(line, sizeof line, "battle step %s: median %.3f ms, p99 %.3f ms\n", loads[i].name,
                      medians[i], Percentile(times, 0.99));
        summary += line;
    }
    std::printf("chasing / idle (median) = %.2f\n", medians[1] > 0 ? medians[0] / medians[1] : 0.0);
    std::fputs(summary.c_str(), stdout);
    std::filesystem::remove_all(data);
    return 0;
}

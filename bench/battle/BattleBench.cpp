// The battle's fixed step on the shipped main scene, templates and pools: 1,000 monsters chasing
// the steered character and 500 pickups on the ground; the same with 1,000 sword waves in flight,
// fired along the walk as the sword fires them while the player steers, once among the monsters
// (also without the damage tips) and once far off in empty ground (what the waves cost by
// themselves); the full load: 1,000 player projectiles of mixed skills (sword waves and missiles
// in a stream, beside the character's learned aura, missiles, fire bombs and flying disks) with a
// fire area burning on the character's way, and the same without the damage tips (what the fight
// itself costs); and the same objects standing idle (the battle not playing). Each load runs a
// warm-up, then times every frame of one fixed step and ends with one summary line:
// "battle step <load>: median <x> ms, p99 <y> ms".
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
#include "engine/ui/LabelBatch.h"
#include "game/battle/BaseItem.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/TipsManager.h"
#include "game/battle/screens/SkillStudy.h"
#include "game/combat/BaseProjectile.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigMonsterRes.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/config/ConfigTable.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"

namespace {

constexpr int kMonsters = 1000;
constexpr int kPickups = 500;
constexpr std::size_t kWaves = 1000;
// The shipped first levels of the aura, the missiles, the fire bombs and the flying disks.
constexpr int kLearnedSkills[] = {10001, 10011, 10021, 10031};
constexpr int kMissileRow = 1001;
// Mixed, every tenth projectile the stream starts is a missile: each ends at its first monster, so
// a larger share would start missiles by the hundred every second.
constexpr std::size_t kMissileShare = 10;
constexpr int kFireAreaRow = 1012;
constexpr int kWarmUp = 100;
constexpr int kTimed = 1500;
// The character walks a circle of radius 3 about this point (one radian a second at 3 units a
// second); monsters and pickups start in rings around it, within reach of the 20-unit despawn.
constexpr eng::Vec2 kCircleCentre{0, 3};

// The first level without waves, so only the objects placed here take part.
constexpr const char* kQuietLevel = R"([{"Id": 1, "MapId": 1, "GameLevelMonster": "", "GameLevelBoss": ""}])";

// The monsters of the shipped rows, but none dies: the crowd stays whole however often it is cut.
constexpr const char* kUndyingMonsters = R"([
  {"Id": 1001, "ResId": 1, "Attack": 5, "Life": 2000000000, "moveXSpeed": 1.0, "moveYSpeed": 1.0, "MonsterType": 1, "DeadSkillIds": "0"},
  {"Id": 1002, "ResId": 2, "Attack": 4, "Life": 2000000000, "moveXSpeed": 1.8, "moveYSpeed": 1.8, "MonsterType": 1, "DeadSkillIds": "0"},
  {"Id": 1003, "ResId": 3, "Attack": 6, "Life": 2000000000, "moveXSpeed": 0.8, "moveYSpeed": 0.8, "MonsterType": 1, "DeadSkillIds": "0"},
  {"Id": 1004, "ResId": 4, "Attack": 8, "Life": 2000000000, "moveXSpeed": 1.1, "moveYSpeed": 1.1, "MonsterType": 1, "SkillId": "6000", "DeadSkillIds": "0"},
  {"Id": 1005, "ResId": 5, "Attack": 7, "Life": 2000000000, "moveXSpeed": 0.9, "moveYSpeed": 0.9, "MonsterType": 1, "SkillId": "6002", "DeadSkillIds": "0"}
])";

struct Load {
    const char* name;
    bool playing;
    bool waves;
    // Where the waves fly, from where the sword starts them: beside the character, through the
    // crowd, or this far off, in empty ground.
    eng::Vec2 wavesOffset;
    // Every tenth projectile of the stream a missile, the other skills learned, a fire area lit.
    bool mixed = false;
    // The battle's damage tips taken away, to see what the fight costs without them.
    bool withoutTips = false;
};

BaseSkill* HeroSkill(SkillType type) {
    const Character* hero = PlayerManager::Instance().character.Get();
    SkillController* skills = hero ? hero->GetSkillController() : nullptr;
    return skills ? skills->GetSkill(type, true) : nullptr;
}

// Stands in for the character's sword firing without end: it keeps kWaves waves of the shipped
// sword row and template in flight, as a steady stream (the same number start every step, so the
// waves spread along their way), starting each one as the sword does (aimed by the sword's volley,
// the weapon swung) and ticking them every battle step as the sword ticks its volley. It runs in
// the fixed step, so it is timed.
//
// Mixed, every tenth one is a missile started as the missile skill starts its own (aimed by the
// missile target rule); a missile stays out while its blast plays.
class WaveStream : public eng::Behaviour {
  public:
    eng::Vec2 offset;
    bool mixed = false;

    void FixedUpdate(float delta) override {
        if (GameManager::gameState != GameState::Play) return;
        BaseSkill* sword = Sword();
        if (!sword) return;
        const ConfigProjectile& row = *ConfigProjectile::GetByKey(3500);
        const ConfigProjectile& missileRow = *ConfigProjectile::GetByKey(kMissileRow);
        if (mixed && !learned) LearnSkills();
        BaseSkill* missiles = mixed ? HeroSkill(SkillType::MissileSkill) : nullptr;
        // Each one ends itself: a wave when its flight is over, a missile when its blast has played.
        std::erase_if(waves, [](const ProjectileUse& use) { return !use.Get(); });
        for (auto i = waves.size(); i-- > 0;)
            waves[i].Get()->Tick(delta);
        for (const ProjectileUse& use : kept) {
            if (BaseProjectile* projectile = use.Get()) projectile->Tick(delta);
        }
        const auto perStep = static_cast<std::size_t>(std::ceil(kWaves * delta / row.MoveTime));
        for (std::size_t started = 0; started < perStep && waves.size() < kWaves; ++started) {
            const bool missile = missiles && ++count % kMissileShare == 0;
            const ConfigProjectile& use = missile ? missileRow : row;
            BaseProjectile* wave = ProjectileManager::Instance()->Spawn(use);
            wave->Init(&use, missile ? missiles : sword);
            const eng::Vec3 p = wave->transform().position();
            wave->transform().SetPosition({p.x + offset.x, p.y + offset.y, 0});
            waves.emplace_back(wave);
        }
    }

  private:
    std::size_t count = 0;
    bool learned = false;

  private:
    // The other skills as a level-up learns them, once the character's start-up has played its
    // sword, and one fire area burning on the character's circle, ticked here as its skill would
    // (the skill's own come and go with its phases).
    void LearnSkills() {
        learned = true;
        for (int id : kLearnedSkills)
            StudySkill(*ConfigSkill::GetByKey(id));
        const ConfigProjectile& row = *ConfigProjectile::GetByKey(kFireAreaRow);
        BaseProjectile* area = ProjectileManager::Instance()->Spawn(row);
        area->transform().SetPosition({kCircleCentre.x + 3, kCircleCentre.y, 0});
        area->Init(&row, HeroSkill(SkillType::FireSkill));
        kept.emplace_back(area);
    }

    static BaseSkill* Sword() {
        const Character* hero = PlayerManager::Instance().character.Get();
        const SkillController* skills = hero ? hero->GetSkillController() : nullptr;
        return skills && !skills->Skills().empty() ? skills->Skills().front().get() : nullptr;
    }

    std::vector<ProjectileUse> waves;
    std::vector<ProjectileUse> kept;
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

// The run's start items go: their gems would pay for a level-up whose choice pauses the battle.
void ClearStartItems() {
    ItemManager& items = *ItemManager::Instance();
    while (!items.DropItemList.empty()) {
        BaseItem* item = items.DropItemList.back().Get();
        items.DropItemList.pop_back();
        if (item) items.Despawn(item);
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

// The damage numbers floating, ordinary and critical.
std::size_t DamageTips(const TipsManager& tips) {
    std::size_t count = 0;
    for (TipType type : {TipType::Narmal, TipType::CriticalHit}) {
        if (const eng::LabelBatch* labels = tips.Labels(type)) count += labels->labels().size();
    }
    return count;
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
    SkillManager::Instance().ResetSkillData();
    GameManager::gameState = GameState::Idle;
    eng::SceneManager::LoadScene("MainScene");
    app.StepFrames(1, 0);
    GameManager& battle = *GameManager::Instance();
    battle.SetGameTime(0);
    battle.StartGame();
    // Nothing ends the run while it is timed.
    PlayerManager::Instance().character->SetUnmatched(true);
    ClearStartItems();
    if (TipsManager* tips = TipsManager::Instance(); tips && load.withoutTips)
        eng::Destroy(&tips->gameObject());
    PlaceMonsters();
    PlacePickups();
    if (load.waves) {
        auto* stream = eng::GameObject::Create("WaveStream")->AddComponent<WaveStream>();
        stream->offset = load.wavesOffset;
        stream->mixed = load.mixed;
    }
    if (!load.playing) GameManager::gameState = GameState::Idle;

    InputManager& input = *InputManager::Instance();
    input.inputMove = true;
    std::vector<double> times;
    // A playing load that leaves Play (a level-up's choice) times a battle standing still.
    int notPlaying = 0;
    std::size_t mostTips = 0;
    times.reserve(kTimed);
    for (int i = 0; i < kWarmUp + kTimed; ++i) {
        const float angle = static_cast<float>(i) * eng::Time::kFixedDeltaTime;
        input.UpdateInputDirection({std::cos(angle), std::sin(angle)});
        const auto start = std::chrono::steady_clock::now();
        app.StepFrames(1, eng::Time::kFixedDeltaTime);
        const auto end = std::chrono::steady_clock::now();
        if (i >= kWarmUp && GameManager::gameState != GameState::Play) ++notPlaying;
        if (const TipsManager* tips = TipsManager::Instance())
            mostTips = std::max(mostTips, DamageTips(*tips));
        if (i >= kWarmUp) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    long long damage = 0;
    for (const auto& weak : MonsterManager::Instance()->MonsterList) {
        if (const Monster* monster = weak.Get()) damage += monster->Config()->Life - monster->Life();
    }
    std::printf(
        "%s: %zu monsters and %zu pickups left of %d and %d, %zu projectiles out, %lld damage dealt, %d "
        "timed "
        "frames not playing, at most %zu damage tips at once\n",
        load.name, MonsterManager::Instance()->MonsterList.size(),
        ItemManager::Instance()->DropItemList.size(), kMonsters, kPickups,
        ProjectileManager::Instance()->ProjectilesList().size(), damage, notPlaying, mostTips);
    return times;
}

}  // namespace

// An argument runs only the loads whose name contains it (for profiling one).
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    eng::Resources::SetRoot(NS_BUILD_ASSETS);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "ns_bench_battle";
    eng::Files::SetDataDir(data);
    Log::IsEnable = false;
    RegisterGameComponents();
    eng::SortingLayers::Set({"Default", "Map", "Item", "Monster", "Player", "Effect", "Tips"});
    ConfigGameLevel::datas();
    ConfigTable<ConfigGameLevel>::FromJson(kQuietLevel);
    ConfigMonster::datas();
    ConfigTable<ConfigMonster>::FromJson(kUndyingMonsters);

    const Load loads[] = {
        {"1000 monsters chasing, 500 pickups", true, false, {}},
        {"1000 monsters chasing, 500 pickups, 1000 sword waves", true, true, {}},
        {"1000 monsters chasing, 500 pickups, 1000 sword waves in empty ground", true, true, {60, 0}},
        {"1000 monsters chasing, 500 pickups, 1000 sword waves, no damage tips", true, true, {}, false, true},
        {"1000 monsters, 500 pickups, idle", false, false, {}},
        {"1000 monsters chasing, 500 pickups, 1000 projectiles of mixed skills, aura and fire area",
         true,
         true,
         {},
         true},
        {"1000 monsters chasing, 500 pickups, 1000 projectiles of mixed skills, aura and fire area, no "
         "damage tips",
         true,
         true,
         {},
         true,
         true}};
    constexpr int kLoads = 7;
    double medians[kLoads] = {};
    std::string summary;
    for (int i = 0; i < kLoads; ++i) {
        if (std::string(loads[i].name).find(only) == std::string::npos) continue;
        const std::vector<double> times = Run(loads[i]);
        medians[i] = Percentile(times, 0.5);
        char line[200];
        std::snprintf(line, sizeof line, "battle step %s: median %.3f ms, p99 %.3f ms\n", loads[i].name,
                      medians[i], Percentile(times, 0.99));
        summary += line;
    }
    std::printf("chasing / idle (median) = %.2f\n", medians[4] > 0 ? medians[0] / medians[4] : 0.0);
    std::fputs(summary.c_str(), stdout);
    std::filesystem::remove_all(data);
    return 0;
}

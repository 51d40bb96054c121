/*
 * Runs a level's waves from a list of entries, each pairing a wave row with its monster row and
 * its own progress flags. Init builds that list, from the level tables or from the profile, and
 * pools the templates; after that, Tick first lets due entries spawn and then moves the live
 * monsters. Spawning goes through the pool, and a monster joins the live list only once it is
 * placed and initialised. The fight state gates the waves: a boss entry switches it to Boss, which
 * stops the entry pass until SetBossDeadNum sets it back to Normal. Boss life is stored in the
 * entries, so a saved run can tell dead bosses from living ones.
 */
#include "game/battle/MonsterManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/system/Random.h"
#include "game/battle/BattlePools.h"
#include "game/battle/CameraManager.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/MapManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterFormation.h"
#include "game/battle/MonsterType.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/TipsManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigMonsterRes.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/profile/RecordText.h"
#include "game/foundation/util/NumberText.h"
#include "game/foundation/util/Utils.h"

namespace {

// Monsters come and go by the hundred, so up to 100 idle copies of each are kept.
constexpr eng::SubPoolOptions kMonsterPoolOptions{
    .preloadAmount = 1, .cullDespawned = true, .cullAbove = 100, .cullDelay = 5, .cullMaxPerPass = 5};

// Measured on the battle clock: a wave with MonsterTime 60 is announced, and its camera change
// started, from 58 on.
constexpr float kAnnounceAhead = 2;
constexpr float kRingMin = 4;
constexpr float kRingMax = 5;
constexpr float kJitter = 1;
constexpr int kBossTipType = 5;
constexpr float kMagnetDelay = 1.5f;
constexpr float kVictoryDelay = 5;

// Accepts null, so callers can test an entry's row without checking it first.
bool IsBossRow(const ConfigMonster* monster) {
    return monster && monster->MonsterType == static_cast<int>(MonsterType::Boss);
}

}  // namespace

void MonsterManager::ReadFields(const eng::Fields& fields) {
    fields.Ref("monsterRoot", monsterRoot);
}

void MonsterManager::Awake() {
    // A second copy that is not the singleton must not register, or the save would be written from
    // its empty list.
    if (Instance() != this) return;
    // The wave entries go into the save file while a wave manager exists; before the first run
    // of the process, the saved run's entries as they were read (see GameManager).
    PlayerInfo::Instance().RegisterEntry(PlayerInfo::Key::MonsterData, [this] {
        // With no GameManager at all, the live list is written.
        const GameManager* battle = GameManager::Instance();
        const auto& entries =
            battle && !battle->RunStarted() ? PlayerInfo::Instance().MonsterDataList : MonsterDataList;
        return RecordText::JoinList(entries, [](const MonsterData& entry) { return entry.ToString(); });
    });
}

// The registered callback holds this, so it has to be removed before the object goes; the check
// keeps a duplicate from removing the live manager's callback.
void MonsterManager::OnDestroy() {
    if (Instance() == this) PlayerInfo::Instance().UnregisterEntry(PlayerInfo::Key::MonsterData);
}

// Monsters go back to the pool before the entries and boss counts are reset, and templates come
// last because RegisterTemplates walks the finished entry list. A non-zero saved game time is what
// marks a run to resume.
void MonsterManager::Init() {
    ReturnMonsterAll();
    StopAllRoutines();
    // The previous run's victory must not end this one.
    CancelInvoke();
    MonsterDataList.clear();
    bossNum = bossDeadNum = 0;
    if (PlayerInfo::Instance().CurrentGameTime() != 0)
        ResumeEntries();
    else
        LoadEntries();
    RegisterTemplates();
}

void MonsterManager::LoadEntries() {
    const ConfigGameLevel* level = ConfigGameLevel::GetByKey(PlayerInfo::Instance().CurrentGameLevel());
    if (!level) return;
    // Boss ids are appended after the waves. TickEntries walks from the back, so when both fall
    // due in one step the boss is handled first and the waves wait.
    std::vector<int> ids = Utils::StrToIntList(level->GameLevelMonster);
    for (int id : Utils::StrToIntList(level->GameLevelBoss))
        ids.push_back(id);
    for (int id : ids) {
        const ConfigGameLevelMonster* entry = ConfigGameLevelMonster::GetByKey(id);
        if (!entry) continue;
        const ConfigMonster* monster = ConfigMonster::GetByKey(entry->MonsterId);
        if (!monster) {
            Log::Error("请检查关卡怪物配置表中错误怪物ID：" + NumberText::Integer(entry->MonsterId));
            continue;
        }
        MonsterData& data = MonsterDataList.emplace_back();
        data.gamelevelMonster = entry;
        data.configMonster = monster;
        // Only bosses that will really enter count toward the win.
        if (IsBossRow(monster)) ++bossNum;
    }
    Log::Info([this] { return "bossNum~~~~~~~~~~~~~~~~~~~~~~~~~~:" + NumberText::Integer(bossNum); });
}

// Rebuilds the boss counts along with the entries. Take three boss entries: one entered with HP 0,
// one entered with HP 500, one not yet entered with HP 0. That gives bossNum 3 and bossDeadNum 1,
// and the last two are still to come.
void MonsterManager::ResumeEntries() {
    for (const MonsterData& saved : PlayerInfo::Instance().MonsterDataList) {
        // The wave walk needs both rows: an entry whose row left the tables, or whose text did
        // not read, cannot run.
        if (!saved.gamelevelMonster || !saved.configMonster) {
            Log::Error("MonsterData dropped: no rows for wave " +
                       NumberText::Integer(saved.configGameLevelMonsterId) + " monster " +
                       NumberText::Integer(saved.configMonsterId));
            continue;
        }
        // The copy keeps the saved flags, so a tip already shown or a camera change already made
        // is not repeated.
        MonsterData& data = MonsterDataList.emplace_back(saved);
        if (!IsBossRow(data.configMonster)) continue;
        ++bossNum;
        // A boss records its life the moment it enters, so a saved life of 0 after its entry
        // is a real death; one still alive enters again with its life.
        if (data.HP > 0)
            data.isEnterGame = false;
        else if (data.isEnterGame)
            ++bossDeadNum;
    }
}

void MonsterManager::RegisterTemplates() {
    eng::Pool& pool = eng::PoolManager::Pools(poolName);
    for (const MonsterData& data : MonsterDataList) {
        const ConfigMonsterRes* res = ConfigMonsterRes::GetByKey(data.configMonster->ResId);
        if (!res) {
            Log::Error("ConfigMonsterRes is null Id:" + NumberText::Integer(data.configMonster->Id));
            continue;
        }
        const std::string_view name = TemplateName(res->path);
        // Entries often share a template, and sub-pools from an earlier Init may still be there,
        // so each is created once.
        if (pool.HasSubPool(name)) continue;
        auto prototype = eng::Resources::Load<eng::Template>(res->path);
        if (!prototype) {
            Log::Error("configMonster.Name:" + res->Name);
            continue;
        }
        pool.CreateSubPool(std::move(prototype), kMonsterPoolOptions);
    }
}

void MonsterManager::Tick(float delta) {
    if (GameManager::GetGameState() != GameState::Play) return;
    const GameManager* battle = GameManager::Instance();
    // Entries go first, so a monster spawned in this step is also ticked in it.
    TickEntries(battle ? battle->GameTime() : 0, delta);
    if (MonsterList.empty()) return;
    const eng::Vec2 target = CharacterPosition();
    // Walking backwards keeps the index valid when the current monster drops out: removing index 4
    // shifts only those above it, which are already done.
    for (auto i = MonsterList.size(); i-- > 0;) {
        Monster* monster = MonsterList[i].Get();
        if (!monster) {
            MonsterList.erase(MonsterList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A monster may leave the list during its own tick (too far away), never another one.
        monster->Tick(delta, target);
    }
}

void MonsterManager::TickEntries(float t, float delta) {
    for (auto i = MonsterDataList.size(); i-- > 0;) {
        // During a boss fight nothing here advances: no tips, no camera changes, no spawns, and
        // the repeat timers stand still.
        if (GameManager::GetFightState() != FightState::Normal) return;
        MonsterData& data = MonsterDataList[i];
        const ConfigGameLevelMonster& entry = *data.gamelevelMonster;
        const ConfigMonster& monster = *data.configMonster;
        if (entry.TipType > 0 && !data.isTip && t >= entry.MonsterTime - kAnnounceAhead) {
            data.isTip = true;
            if (TipsManager* tips = TipsManager::Instance()) {
                tips->ShowTip(
                    TipType::BOSSTip, {0, 0},
                    Localization::GetString(entry.TipType == kBossTipType ? "BOSSTip" : "MoreMonsterTip"));
            }
        }
        if (entry.CameraSizeId > 0 && !data.isLerpCamera && t >= entry.MonsterTime - kAnnounceAhead) {
            data.isLerpCamera = true;
            CameraManager::Instance().UpdateCameraSize(entry.CameraSizeId);
        }
        // The first group comes as soon as the time is reached, without waiting for Frequency; the
        // timer then starts from 0 for the repeats.
        if (!data.isEnterGame) {
            if (t < entry.MonsterTime) continue;
            data.isEnterGame = true;
            data.tempCreateTime = 0;
            GetRandomMonsterAll(entry, monster);
            // The boss is already on the field when StartBossModel clears it, and survives because
            // only Normal monsters are killed there. The pass must end here, since the fight state
            // has just changed.
            if (IsBossRow(&monster)) {
                StartBossModel();
                return;
            }
            continue;
        }
        // A boss enters once: the boss count expects one boss per boss entry.
        if (IsBossRow(&monster) || t > entry.StopTime) continue;
        // The timer is tested before delta is added. With Frequency 1 and steps of 0.5 it reads 0,
        // 0.5 and 1 on the three steps after a spawn, so the next group comes on the third. A
        // Frequency of 0 spawns on every step until StopTime.
        if (data.tempCreateTime >= entry.Frequency) {
            GetRandomMonsterAll(entry, monster);
            data.tempCreateTime = 0;
        } else {
            data.tempCreateTime += delta;
        }
    }
}

// Random scatters monsters around the view's centre, FixedMap around the character and within the
// walk rectangle, and the edge types take their points from MonsterFormation. Any other type
// places nothing.
void MonsterManager::GetRandomMonsterAll(const ConfigGameLevelMonster& entry, const ConfigMonster& monster) {
    const ConfigMonsterRes* res = ConfigMonsterRes::GetByKey(monster.ResId);
    if (!res) {
        Log::Error("ConfigMonsterRes is null Id:" + NumberText::Integer(monster.Id));
        return;
    }
    const eng::Vec2 center = CameraManager::Center();
    const auto type = static_cast<MonsterEnterType>(entry.EnterType);
    // A boss entry brings exactly one boss, whatever its count says, so each boss death counts once.
    const int count = IsBossRow(&monster) ? 1 : entry.MonsterNum;
    if (type == MonsterEnterType::Random || type == MonsterEnterType::FixedMap) {
        const eng::Vec2 character = CharacterPosition();
        for (int i = 0; i < count; ++i) {
            const eng::Vec2 position =
                type == MonsterEnterType::Random
                    ? Utils::GetRandomPosition(center, eng::Random::Range(kRingMin, kRingMax))
                    : FixedMapPoint(character);
            Place(monster, entry, res->Name, position);
        }
        return;
    }
    if (!MonsterFormation::IsFormation(type)) return;
    MonsterFormation::Shape(type, MonsterFormation::Anchor(type, center), count, formationPoints);
    const bool jitter = MonsterFormation::IsJittered(type);
    // The loop runs over the shared formationPoints, so nothing called from Place may lead back
    // into this function: Shape would clear the vector during the iteration.
    for (eng::Vec2 position : formationPoints) {
        // The jitter reaches 1 each way while neighbours stand 0.25 apart, so rows and columns
        // arrive as a loose band instead of a line.
        if (jitter) {
            const float dx = eng::Random::Range(-kJitter, kJitter);
            const float dy = eng::Random::Range(-kJitter, kJitter);
            position += {dx, dy};
        }
        Place(monster, entry, res->Name, position);
    }
}

// Returns the first ring point inside the walk rectangle. A point that had to be clamped may end
// up outside the 4 to 5 distance from the character.
eng::Vec2 MonsterManager::FixedMapPoint(eng::Vec2 around) const {
    eng::Vec2 point = around;
    for (int attempt = 0; attempt < kFixedMapAttempts; ++attempt) {
        point = Utils::GetRandomPosition(around, eng::Random::Range(kRingMin, kRingMax));
        if (MapManager::IsRightPos(point)) return point;
    }
    // The character can stand far outside the walk rectangle (nothing holds it in), where no
    // point of the ring lies inside: the last point is pulled onto the rectangle instead.
    return {MapManager::ClampWalkX(point.x), MapManager::ClampWalkY(point.y)};
}

// The position is set before Init, so Init already finds the monster in its place. Listing comes
// last because StartBossModel and EnemyDead use Config() of listed monsters without a null check.
// A failed spawn skips just this one monster.
void MonsterManager::Place(const ConfigMonster& monster, const ConfigGameLevelMonster& entry,
                           const std::string& name, eng::Vec2 position) {
    Monster* spawned = GetMonster(name);
    if (!spawned) return;
    spawned->transform().SetPosition({position.x, position.y, 0});
    spawned->Init(monster, entry);
    MonsterList.emplace_back(spawned);
}

// The result is neither initialised nor listed; Place does both. An object without the component
// goes straight back to the pool, so it is not left standing in the scene.
Monster* MonsterManager::GetMonster(std::string_view name) {
    eng::GameObject* object = eng::PoolManager::Pools(poolName).Spawn(name, monsterRoot);
    if (!object) return nullptr;
    Monster* monster = object->GetComponent<Monster>();
    if (!monster) {
        Log::Error("monster template has no Monster component:" + std::string(name));
        eng::PoolManager::Pools(poolName).Despawn(object);
    }
    return monster;
}

void MonsterManager::StartBossModel() {
    // Backwards, so that a monster leaving the list as it dies does not make the loop skip
    // another. Elites and bosses stay.
    for (auto i = MonsterList.size(); i-- > 0;) {
        Monster* monster = MonsterList[i].Get();
        if (monster && monster->Config()->MonsterType == static_cast<int>(MonsterType::Normal))
            monster->Dead(false);
    }
    GameManager::SetFightState(FightState::Boss);
}

// The comparison is strict: a monster exactly at radius lives. Elites and bosses are not affected
// at any distance.
void MonsterManager::EnemyDead(int radius) {
    const eng::Vec2 character = CharacterPosition();
    const float limit = static_cast<float>(radius);
    for (auto i = MonsterList.size(); i-- > 0;) {
        Monster* monster = MonsterList[i].Get();
        if (!monster || monster->Config()->MonsterType != static_cast<int>(MonsterType::Normal)) continue;
        if (eng::Vec2::Distance(monster->transform().position().xy(), character) < limit)
            monster->Dead(false);
    }
}

// With two bosses, the first death gives 1 < 2 and the waves resume; the second schedules the
// magnet after 1.5 and the victory after 5. That last branch leaves the fight state as it is, so
// it does not restart the waves during the wait.
void MonsterManager::SetBossDeadNum() {
    ++bossDeadNum;
    if (bossNum > 0) {
        if (bossDeadNum < bossNum) {
            GameManager::SetFightState(FightState::Normal);
        } else {
            Invoke(&MonsterManager::AutoMagnetEquip, kMagnetDelay);
            Invoke(&MonsterManager::GameOver, kVictoryDelay);
        }
    }
    // ResumeEntries recognises a dead boss by HP 0, so UpdateMonsterHp has to have stored the 0
    // before this save.
    PlayerInfo::Instance().SaveData();
}

void MonsterManager::AutoMagnetEquip() {
    PlayerManager::Instance().autoMagnetEquip = true;
}

void MonsterManager::GameOver() {
    if (GameManager* battle = GameManager::Instance()) battle->GameOverSuccess();
}

// A result of 0 can mean a dead boss, one with no life recorded yet, or an id that no boss entry
// has.
int MonsterManager::GetMonsterHp(int monsterId) const {
    for (const MonsterData& data : MonsterDataList) {
        if (IsBossRow(data.configMonster) && data.configMonster->Id == monsterId) return data.HP;
    }
    return 0;
}

// Ids of ordinary monsters match nothing here, so their life is not kept in the entries.
void MonsterManager::UpdateMonsterHp(int monsterId, int hp) {
    for (MonsterData& data : MonsterDataList) {
        if (IsBossRow(data.configMonster) && data.configMonster->Id == monsterId) data.HP = hp;
    }
}

// A monster that is not in the list is still despawned. Unlisting comes first, so the list does
// not hold a copy that is already back in the pool.
void MonsterManager::ReturnMonster(Monster* monster) {
    if (!monster) return;
    const auto it = std::find(MonsterList.begin(), MonsterList.end(), monster);
    if (it != MonsterList.end()) MonsterList.erase(it);
    eng::PoolManager::Pools(poolName).Despawn(&monster->gameObject());
}

void MonsterManager::ReturnMonsterAll() {
    eng::Pool& pool = eng::PoolManager::Pools(poolName);
    while (!MonsterList.empty()) {
        Monster* monster = MonsterList.back().Get();
        // The handle is popped before anything else happens, so the loop also ends when handles
        // are dead, and Hide runs on a monster that is no longer listed.
        MonsterList.pop_back();
        if (!monster) continue;
        monster->Hide();
        pool.Despawn(&monster->gameObject());
    }
}

// Falls back to the origin when there is no character, so ticking and spawning can go on without
// one.
eng::Vec2 MonsterManager::CharacterPosition() const {
    const Character* character = PlayerManager::Instance().character.Get();
    return character ? character->transform().position().xy() : eng::Vec2{};
}

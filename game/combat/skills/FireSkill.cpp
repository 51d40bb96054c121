/*
 * Throws a ring of bombs one by one and lights a fire area where each bursts. StartVolley clears
 * the last phase, spawns the bombs and starts ThrowBombs, which aims and launches them; a burst
 * arrives in ProjectileDamage, which adds an area to fireProjectileList. TickVolley then drives
 * those areas until EndVolley takes them back.
 */
#include "game/combat/skills/FireSkill.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Random.h"
#include "game/battle/Character.h"
#include "game/battle/PlayerManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/SkillProjectiles.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/SaturatingMath.h"
#include "game/foundation/util/NumberText.h"

namespace {

// The ring's start angle, whole degrees from 1 to 44.
constexpr int kStartAngleMin = 1;
// The integer Range leaves out its upper bound, so 45 itself is not drawn.
constexpr int kStartAngleEnd = 45;
constexpr float kAimShift = 0.1f;

eng::Vec2 HeroPosition() {
    const Character* hero = PlayerManager::Instance().character.Get();
    // Without a character the ring is centred on the world origin.
    return hero ? hero->transform().position().xy() : eng::Vec2{};
}

}  // namespace

void FireSkill::ReadProjectiles(const ConfigSkill& row) {
    configProjectile = SkillProjectiles::Listed(row, 0);
    // Without the area's row the bombs still fly and burst, lighting nothing (said at the play).
    configProjectile2 = configProjectile ? SkillProjectiles::Listed(row, 1) : nullptr;
}

eng::Vec2 FireSkill::AimPoint(eng::Vec2 c, int startAngle, std::size_t m, std::size_t i) {
    // The division drops the remainder: 7 bombs stand 51 degrees apart, leaving 54 between the
    // last and the first. An empty ring gets 0 instead of a division by zero.
    const int step = m > 0 ? 360 / static_cast<int>(m) : 0;
    const float b = static_cast<float>(startAngle + step * static_cast<int>(i)) * eng::kDeg2Rad;
    // For 4 bombs and a start angle of 30, bomb 1 is at 30 + 90 = 120 degrees, which is about
    // (-0.4, 0.97) from c with the shift.
    return {c.x + std::cos(b) + kAimShift, c.y + std::sin(b) + kAimShift};
}

void FireSkill::StartVolley() {
    EndVolley();
    Log::Info([] {
        const eng::Vec2 c = HeroPosition();
        return "ProjectileInit skillV2:(" + NumberText::Float(c.x) + ", " + NumberText::Float(c.y) + ")";
    });
    const int n = TruncToInt(SkillManager::Instance().GetSkillDataNum(skillType));
    Log::Info([n] { return "RanshaodanProjectileInit num:" + NumberText::Integer(n); });
    SpawnUntil(baseProjectileList, n, *configProjectile, false);
    StartFiring(ThrowBombs());
}

void FireSkill::EndVolley() {
    // The test sees the index before it is lowered, so the body runs from the last entry down to 0
    // and an empty list is skipped.
    for (auto i = fireProjectileList.size(); i-- > 0;) {
        if (BaseProjectile* area = fireProjectileList[i].Get()) area->Destroy();
    }
    fireProjectileList.clear();
    VolleySkill::EndVolley();
}

void FireSkill::TickVolley(float delta) {
    VolleySkill::TickVolley(delta);
    // The areas are kept in a list of their own, so they get their tick here.
    for (auto i = fireProjectileList.size(); i-- > 0;) {
        if (BaseProjectile* area = fireProjectileList[i].Get()) area->Tick(delta);
    }
}

eng::Routine FireSkill::ThrowBombs() {
    // Centre and start angle are taken once per volley. A character who walks on leaves the ring
    // behind: the fifth bomb, 0.4 seconds later, still goes to the circle around the first
    // position.
    const eng::Vec2 c = HeroPosition();
    const int a = eng::Random::Range(kStartAngleMin, kStartAngleEnd);
    // The count is read again at every throw: a volley taken back meanwhile ends the throwing.
    for (std::size_t i = 0; i < baseProjectileList.size(); ++i) {
        const eng::Vec2 aim = AimPoint(c, a, baseProjectileList.size(), i);
        Log::Info([aim] {
            return "ProjectileInit skillV2 x:" + NumberText::Float(aim.x) + "y:" + NumberText::Float(aim.y);
        });
        if (BaseProjectile* bomb = baseProjectileList[i].Get()) {
            // The target is written before Init so that it is in place when the launch is set up.
            bomb->targetV2 = aim;
            bomb->gameObject().SetActive(true);
            bomb->Init(configProjectile, this);
            Log::Info([bomb] { return "111111111111111gun num:" + bomb->gameObject().name(); });
        }
        // An empty slot waits as well, which keeps the rhythm of the remaining throws.
        co_await eng::Wait(kThrowInterval);
    }
}

void FireSkill::ProjectileDamage(BaseProjectile& bomb) {
    Log::Info("fireskill ProjectileDamage 000000000");
    ProjectileManager* projectiles = ProjectileManager::Instance();
    if (!configProjectile2 || !projectiles) return;
    BaseProjectile* area = projectiles->Spawn(*configProjectile2);
    if (!area) return;
    area->transform().SetPosition(bomb.transform().position());
    area->Init(configProjectile2, this);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayAudio(AudioType::Molotov, kMolotovVolume, false, 1);
    // The entry is what lets TickVolley run the area and EndVolley take it back with the phase.
    fireProjectileList.emplace_back(area);
}

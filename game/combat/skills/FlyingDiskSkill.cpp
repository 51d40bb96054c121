/*
 * Keeps a ring of disks circling the character's skill point. PlaySkill stores that point,
 * StartVolley spawns the disks and places them for time 0, and TickVolley places them again from
 * the phase's elapsed time. Since each position is computed afresh and not added up from steps,
 * uneven frames cannot pull the ring apart.
 */
#include "game/combat/skills/FlyingDiskSkill.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/Character.h"
#include "game/battle/PlayerManager.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/SaturatingMath.h"
#include "game/foundation/util/NumberText.h"

namespace {

void Place(BaseProjectile& disk, eng::Vec2 at) {
    disk.transform().SetPosition({at.x, at.y, 0});
    disk.gameObject().SetActive(true);
}

}  // namespace

void FlyingDiskSkill::PlaySkill(const ConfigSkill& row, BaseGameObject* owner) {
    // Stored before the base play, so a volley started from there already finds its centre.
    if (Character* hero = PlayerManager::Instance().character.Get())
        skillTran = &hero->SkillTran().gameObject();
    VolleySkill::PlaySkill(row, owner);
}

eng::Vec2 FlyingDiskSkill::OrbitPoint(eng::Vec2 p, float t, std::size_t k, std::size_t i) {
    const int spacing = k > 0 ? 360 / static_cast<int>(k) : 0;
    // With 3 disks, disk 2 after 3 seconds is at 600 + 240 = 840 degrees, which fmod brings down
    // to 120. The spacing is in whole degrees, so a count that does not divide 360 leaves a wider
    // last gap.
    const float a =
        std::fmod(t * kDegreesPerSecond + static_cast<float>(spacing * static_cast<int>(i)), 360.0f);
    return {p.x + std::cos(a * eng::kDeg2Rad), p.y + std::sin(a * eng::kDeg2Rad)};
}

eng::Vec2 FlyingDiskSkill::Centre() const {
    const eng::GameObject* point = skillTran.Get();
    // Once the skill point's object is gone the ring turns around the world origin.
    return point ? point->transform().position().xy() : eng::Vec2{};
}

void FlyingDiskSkill::StartVolley() {
    const int n = TruncToInt(SkillManager::Instance().GetSkillDataNum(skillType));
    Log::Info([n] { return "111111111111111gun num:" + NumberText::Integer(n); });
    SpawnUntil(baseProjectileList, n, *configProjectile, false);
    const eng::Vec2 p = Centre();
    const std::size_t k = baseProjectileList.size();
    for (std::size_t i = 0; i < k; ++i) {
        BaseProjectile* disk = baseProjectileList[i].Get();
        // A missing disk leaves its place empty: k still counts it, so the others keep their
        // angles.
        if (!disk) continue;
        Place(*disk, OrbitPoint(p, 0, k, i));
        disk->Init(configProjectile, this);
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayAudio(AudioType::Frisbee, kFrisbeeVolume, false, 1);
    }
}

// The step's delta is not needed, because tempTime already gives the angle.
void FlyingDiskSkill::TickVolley(float /*delta*/) {
    const std::size_t k = baseProjectileList.size();
    if (k == 0) return;
    const eng::Vec2 p = Centre();
    for (std::size_t i = 0; i < k; ++i) {
        if (BaseProjectile* disk = baseProjectileList[i].Get()) Place(*disk, OrbitPoint(p, tempTime, k, i));
    }
}

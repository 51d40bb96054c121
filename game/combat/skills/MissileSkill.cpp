/*
 * Spawns a volley of missiles and fires them at a fixed interval. StartVolley fills the list and
 * starts FireMissiles, which calls Init on each missile in turn, and that Init comes back to
 * FindEnemy for a target. The choices gathered in enemyList spread one volley over different
 * ordinary monsters.
 */
#include "game/combat/skills/MissileSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/Character.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/PlayerManager.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/SkillProjectiles.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/SaturatingMath.h"
#include "game/foundation/util/NumberText.h"

void MissileSkill::ReadProjectiles(const ConfigSkill& row) {
    configProjectile = SkillProjectiles::Listed(row, 0);
}

void MissileSkill::StartVolley() {
    // A fraction in the book's count is dropped: 2.9 fires 2 missiles.
    const int n = TruncToInt(SkillManager::Instance().GetSkillDataNum(skillType));
    Log::Info([n] { return "MissileSkill num:" + NumberText::Integer(n); });
    SpawnUntil(baseProjectileList, n, *configProjectile, false);
    // Emptied before the firing starts; otherwise ordinary monsters chosen by the last volley
    // would be passed over in this one.
    enemyList.clear();
    Log::Info([this] {
        return "222222gun num:" + NumberText::Integer(static_cast<int>(baseProjectileList.size()));
    });
    StartFiring(FireMissiles(n));
}

eng::Routine MissileSkill::FireMissiles(int n) {
    for (int i = 0; i < n; ++i) {
        // The volley was taken back meanwhile.
        if (static_cast<std::size_t>(i) >= baseProjectileList.size()) co_return;
        if (BaseProjectile* missile = baseProjectileList[static_cast<std::size_t>(i)].Get()) {
            missile->gameObject().SetActive(true);
            missile->Init(configProjectile, this);
            Log::Info([missile] { return "111111111111111gun num:" + missile->gameObject().name(); });
        }
        // Three missiles leave at about 0, 0.5 and 1 second; a slot whose missile is gone still
        // takes its wait.
        co_await eng::Wait(kFireInterval);
    }
}

Monster* MissileSkill::FindEnemy() {
    const MonsterManager* monsters = MonsterManager::Instance();
    const Character* hero = PlayerManager::Instance().character.Get();
    if (!monsters || !hero || monsters->MonsterList.empty()) return nullptr;
    const eng::Vec2 p = hero->transform().position().xy();
    for (auto i = monsters->MonsterList.size(); i-- > 0;) {
        Monster* monster = monsters->MonsterList[i].Get();
        if (!monster) continue;
        // The range is strict, so a monster at exactly 3 is out.
        const bool near = eng::Vec2::Distance(p, monster->transform().position().xy()) < kTargetRange &&
                          !enemyList.Contains(monster);
        // With a near monster, an elite and another near monster in the list, the first missile
        // takes the last one and the second takes the elite. The third takes the elite again,
        // since the walk stops there before it reaches the first monster.
        if (near || AlwaysATarget(*monster)) {
            enemyList.push_back(monster);
            return monster;
        }
    }
    return nullptr;
}

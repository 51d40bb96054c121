/*
 * Carries what the character's projectiles share: aiming, straight flight, and the path from a
 * touch to damage. A touch on a monster runs ApplyDamage, which takes HurtNum, applies the
 * critical roll and passes on HitTime; Damage then tells the projectile it hit. Subclasses change
 * single steps, such as AttackBonus or Hurts, and leave the order alone. Init must run first,
 * since the row and the character come from it.
 */
#include "game/combat/skills/BasePlayerProjectile.h"

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/BaseItem.h"
#include "game/battle/Character.h"
#include "game/battle/Monster.h"
#include "game/combat/skills/VolleySkill.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/profile/CombatFormula.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/util/Utils.h"

void BasePlayerProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    BaseProjectile::Init(row, owner);
    // Stays null when the owner is no Character, so users of it need a fallback, as
    // AimFromBulletRoot has.
    character = owner ? dynamic_cast<Character*>(owner->Owner()) : nullptr;
}

void BasePlayerProjectile::FlyStraight(float delta, float& flown, eng::Vec2 direction) {
    flown += delta;
    if (flown > duration) {
        Damage(DamageType::None);
        return;
    }
    const eng::Vec3 p = transform().position();
    // Without a row the speed is 0: the projectile stays where it is but its time still runs out.
    const eng::Vec2 step = direction * ((config ? config->MoveSpeed : 0) * delta);
    transform().SetPosition({p.x + step.x, p.y + step.y, 0});
}

void BasePlayerProjectile::AimFromBulletRoot(BaseSkill* owner, eng::Vec2& v2Dir) {
    Character* hero = character.Get();
    const eng::Vec3 r = hero ? hero->BulletTranRoot().position() : transform().position();
    if (hero) v2Dir = hero->PlayerDir();
    const InputManager* input = InputManager::Instance();
    // A missing input manager counts as standing still. If no target is found either, the walking
    // direction set above stands.
    if (!(input && input->InputMove())) {
        auto* volley = dynamic_cast<VolleySkill*>(owner);
        if (const Monster* target = volley ? volley->FindEnemy(*this) : nullptr)
            v2Dir = (target->transform().position().xy() - r.xy()).Normalized();
    }
    const float angle = Utils::AngleFromUp(v2Dir);
    if (hero) hero->SetWeapon(angle, true);
    transform().SetPosition({r.x, r.y, 0});
    transform().SetEulerAngles({0, 0, angle - 90});
}

int BasePlayerProjectile::HurtNum() {
    if (!config) return 0;
    // The bonus joins the factor before the multiplication: a row attack of 1 with a bonus of 0.5
    // against a player attack of 11 gives 16.5, cut to 16.
    return CombatFormula::Scaled(config->Attack + AttackBonus(),
                                 static_cast<float>(PlayerInfo::Instance().PlayerAttack()));
}

float BasePlayerProjectile::HitTime() const {
    return config ? config->HitTime : 0;
}

void BasePlayerProjectile::ApplyDamage(Monster& monster) {
    const PlayerInfo& profile = PlayerInfo::Instance();
    int damage = HurtNum();
    // A positive result means the hit is critical and zero means it is not, so the probability
    // call must be made once per hit and its result kept.
    const float roll = profile.PlayerCriticalHitProb();
    // The critical scales the damage already cut to a whole number: 16 at a rate of 1 gives 32,
    // where 16.5 would have given 33.
    if (roll > 0)
        damage = CombatFormula::Scaled(profile.PlayerCriticalHitRate() + 1, static_cast<float>(damage));
    monster.ApplyDamage(damage, roll > 0, HitTime());
}

void BasePlayerProjectile::OnTriggerEnter2D(eng::Collider2D& other) {
    // Contacts of one physics step are delivered together: a projectile that ended on an earlier
    // one (a bullet that burst) hurts nothing more.
    if (!Hurts()) return;
    Damagedable* touched = other.gameObject().GetComponent<Damagedable>();
    if (!touched) return;
    // Asked on every contact: the answer for each class is remembered, not searched for again.
    if (auto* monster = eng::CachedCast<Monster>(touched)) {
        if (!config) return;
        ApplyDamage(*monster);
        // Comes after the damage, because a subclass may end the projectile here.
        Damage(DamageType::None);
    } else if (auto* item = eng::CachedCast<BaseItem>(touched);
               item && item->itemType == ItemType::BoxItem1) {
        item->Pickup();
    }
}

#include "game/combat/skills/BasePlayerProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/BaseItem.h"
#include "game/battle/Character.h"
#include "game/battle/Monster.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/profile/CombatFormula.h"
#include "game/foundation/profile/PlayerInfo.h"

void BasePlayerProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    BaseProjectile::Init(row, owner);
    character = owner ? dynamic_cast<Character*>(owner->Owner()) : nullptr;
}

int BasePlayerProjectile::HurtNum() {
    if (!config) return 0;
    return CombatFormula::Scaled(config->Attack + AttackBonus(),
                                 static_cast<float>(PlayerInfo::Instance().PlayerAttack()));
}

float BasePlayerProjectile::HitTime() const {
    return config ? config->HitTime : 0;
}

void BasePlayerProjectile::ApplyDamage(Monster& monster) {
    const PlayerInfo& profile = PlayerInfo::Instance();
    int damage = HurtNum();
    const float roll = profile.PlayerCriticalHitProb();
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
    if (auto* monster = dynamic_cast<Monster*>(touched)) {
        if (!config) return;
        ApplyDamage(*monster);
        Damage(DamageType::None);
    } else if (auto* item = dynamic_cast<BaseItem*>(touched); item && item->itemType == ItemType::BoxItem1) {
        item->Pickup();
    }
}

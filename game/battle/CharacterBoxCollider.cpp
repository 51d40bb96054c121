/*
 * Turns trigger contacts into pickups and damage. Entering either acts at once or records a
 * lasting contact in one of two weak lists, leaving removes it, and TickContacts, called from the
 * character's step, repeats the damage for what is still listed. Damage to the character goes
 * through PlayerInfo's PlayerHurt into UpdatePlayerLife.
 */
#include "game/battle/CharacterBoxCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/BaseItem.h"
#include "game/battle/BaseMonsterProjectile.h"
#include "game/battle/Character.h"
#include "game/battle/Monster.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/profile/PlayerInfo.h"

namespace {

// Adds the contact once.
template <class T>
void Remember(std::vector<eng::Weak<T>>& list, T* touched) {
    // A contact listed twice would hurt twice in each repeat.
    if (std::find(list.begin(), list.end(), touched) == list.end()) list.emplace_back(touched);
}

template <class T>
void Forget(std::vector<eng::Weak<T>>& list, const T* touched) {
    const auto it = std::find(list.begin(), list.end(), touched);
    // The pointer may be null, because the exit handler asks each leaving object for both kinds.
    if (touched && it != list.end()) list.erase(it);
}

}  // namespace

bool CharacterBoxCollider::Invincible() const {
    return character && character->Unmatched();
}

// Wider than Invincible: a shield blocks new touches, while the repeat for contacts already listed
// checks invincibility alone.
bool CharacterBoxCollider::Protected() const {
    return character && (character->Unmatched() || character->HasShield());
}

void CharacterBoxCollider::OnTriggerEnter2D(eng::Collider2D& other) {
    Damagedable* touched = other.gameObject().GetComponent<Damagedable>();
    if (!touched) return;
    // Pickups are taken also while shielded or invincible.
    if (auto* item = dynamic_cast<BaseItem*>(touched)) {
        item->Pickup();
        return;
    }
    // A touch begun under protection is not recorded and the known contacts are dropped, so they
    // hurt again only after a new touch.
    if (Protected()) {
        monsterList.clear();
        monsterProjectileList.clear();
        return;
    }
    if (auto* monster = dynamic_cast<Monster*>(touched)) {
        ContactDamage(*monster);
        Remember(monsterList, monster);
    } else if (auto* projectile = dynamic_cast<BaseMonsterProjectile*>(touched)) {
        const BaseSkill* skill = projectile->Skill();
        // This kind is only listed on touch; its first damage comes with the next repeat.
        if (skill && skill->skillType == SkillType::MonsterDuyeSkill)
            Remember(monsterProjectileList, projectile);
        else
            ProjectileDamage(*projectile);
    }
}

void CharacterBoxCollider::OnTriggerExit2D(eng::Collider2D& other) {
    Forget(monsterList, other.gameObject().GetComponent<Monster>());
    Forget(monsterProjectileList, other.gameObject().GetComponent<BaseMonsterProjectile>());
}

void CharacterBoxCollider::ContactDamage(Monster& monster) {
    if (Invincible()) {
        monsterList.clear();
        return;
    }
    // A dying monster keeps its object for its die animation, and its contact ends only at the
    // next delivery: until then it neither hurts nor is hurt.
    if (monster.HasDead() || !monster.Config()) return;
    const int attack = monster.Config()->Attack;
    // The monster takes its own raw attack value, while the character takes that value after
    // PlayerHurt.
    monster.ApplyDamage(attack, false, 0);
    if (character) character->UpdatePlayerLife(PlayerInfo::Instance().PlayerHurt(attack));
}

void CharacterBoxCollider::ProjectileDamage(BaseMonsterProjectile& projectile) {
    // Invincible: the projectile is not used up.
    if (Invincible()) {
        monsterList.clear();
        return;
    }
    if (character) character->UpdatePlayerLife(PlayerInfo::Instance().PlayerHurt(projectile.HurtNum()));
    projectile.Damage(DamageType::Player);
}

void CharacterBoxCollider::TickContacts(float delta) {
    // One timer serves all contacts and runs without any, so a monster touching at 0.9 seconds
    // hurts at once and again about 0.1 seconds later.
    tempHurtTime += delta;
    if (tempHurtTime <= kRepeatSeconds) return;
    ApplyAllContactDamage();
    tempHurtTime = 0;
}

void CharacterBoxCollider::ApplyAllContactDamage() {
    // Walking backwards lets an entry be erased without skipping one, since only entries already
    // visited shift.
    for (auto i = monsterList.size(); i-- > 0;) {
        Monster* monster = monsterList[i].Get();
        if (!monster || !monster->gameObject().activeInHierarchy() || monster->HasDead()) {
            monsterList.erase(monsterList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ContactDamage(*monster);
        // ContactDamage empties the list when the character is invincible, so the index is stale
        // and the loop must end.
        if (Invincible()) {
            monsterList.clear();
            break;
        }
    }
    for (auto i = monsterProjectileList.size(); i-- > 0;) {
        BaseMonsterProjectile* projectile = monsterProjectileList[i].Get();
        if (!projectile || !projectile->gameObject().activeInHierarchy()) {
            monsterProjectileList.erase(monsterProjectileList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ProjectileDamage(*projectile);
        if (Invincible()) {
            // ProjectileDamage clears only the monster list, so this one is emptied here.
            monsterProjectileList.clear();
            return;
        }
    }
}

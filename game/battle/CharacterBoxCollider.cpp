#include "game/battle/CharacterBoxCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/BaseItem.h"
#include "game/battle/Character.h"
#include "game/battle/Monster.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/profile/PlayerInfo.h"

bool CharacterBoxCollider::Invincible() const {
    return character && character->Unmatched();
}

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
    if (Protected()) {
        monsterList.clear();
        return;
    }
    if (auto* monster = dynamic_cast<Monster*>(touched)) {
        ContactDamage(*monster);
        if (std::find(monsterList.begin(), monsterList.end(), monster) == monsterList.end())
            monsterList.emplace_back(monster);
    }
}

void CharacterBoxCollider::OnTriggerExit2D(eng::Collider2D& other) {
    auto* monster = other.gameObject().GetComponent<Monster>();
    const auto it = std::find(monsterList.begin(), monsterList.end(), monster);
    if (monster && it != monsterList.end()) monsterList.erase(it);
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
    monster.ApplyDamage(attack, false, 0);
    if (character) character->UpdatePlayerLife(PlayerInfo::Instance().PlayerHurt(attack));
}

void CharacterBoxCollider::TickContacts(float delta) {
    tempHurtTime += delta;
    if (tempHurtTime <= kRepeatSeconds) return;
    ApplyAllContactDamage();
    tempHurtTime = 0;
}

void CharacterBoxCollider::ApplyAllContactDamage() {
    for (auto i = monsterList.size(); i-- > 0;) {
        Monster* monster = monsterList[i].Get();
        if (!monster || !monster->gameObject().activeInHierarchy() || monster->HasDead()) {
            monsterList.erase(monsterList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ContactDamage(*monster);
        if (Invincible()) {
            monsterList.clear();
            return;
        }
    }
}

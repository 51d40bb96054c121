/*
 * Keeps the weapon's resting place and picks the projectile root by facing.
 */
#include "game/battle/BaseWeapon.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/battle/Character.h"

void BaseWeapon::ReadFields(const eng::Fields& fields) {
    fields.Ref("bulletLeftRoot", bulletLeftRoot);
    fields.Ref("bulletRightRoot", bulletRightRoot);
}

void BaseWeapon::Init(Character& owner) {
    character = &owner;
    // Init must run while the weapon is at rest, since PlaySkill returns it here.
    initPos = transform().localPosition();
}

void BaseWeapon::PlaySkill() {
    transform().SetLocalPosition(initPos);
}

eng::Transform* BaseWeapon::BulletRoot() const {
    // Down, Up and a missing character all fall to the left root.
    const bool right = character && character->GetDirectionType2D() == DirectionType2D::Right;
    return right ? bulletRightRoot : bulletLeftRoot;
}

/*
 * Restarts the blade's swing with each PlaySkill and schedules StopPlaySkill to straighten it;
 * without a tween only the base behaviour runs.
 */
#include "game/combat/skills/BroadswordWeapon.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"

void BroadswordWeapon::ReadFields(const eng::Fields& fields) {
    BaseWeapon::ReadFields(fields);
    fields.Ref("tweenRotation", tweenRotation);
}

void BroadswordWeapon::PlaySkill() {
    BaseWeapon::PlaySkill();
    if (!tweenRotation) return;
    tweenRotation->from = {0, 0, 0};
    tweenRotation->to = {0, 0, kSwingDegrees};
    tweenRotation->SetEnabled(true);
    tweenRotation->PlayForward();
    // The delay is the tween's own duration, so changing that needs no second edit here.
    Invoke(&BroadswordWeapon::StopPlaySkill, tweenRotation->duration());
}

void BroadswordWeapon::StopPlaySkill() {
    if (!tweenRotation) return;
    tweenRotation->SetEnabled(false);
    tweenRotation->transform().SetLocalEulerAngles({0, 0, 0});
}

/*
 * Keeps the shared state of a pooled projectile from Init to its return to the pool. Init resets
 * the flags for the new use, and derived types end it through ReturnToPool, which hands the object
 * to the manager. The base versions of Damage and the trigger callback only record or log.
 */
#include "game/combat/BaseProjectile.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/ProjectileManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/log/Log.h"

void BaseProjectile::ReadFields(const eng::Fields& fields) {
    fields.Get("audioType", audioType);
    fields.Get("volume", volume);
}

void BaseProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    isDamage = isDestroy = false;
    isPlaying = true;
    config = row;
    skill = owner;
    if (row) duration = row->MoveTime;
    if (audioType == AudioType::None) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(audioType, volume, false, 1);
}

void BaseProjectile::Tick(float /*delta*/) {}

void BaseProjectile::Destroy() {
    isPlaying = false;
    isDestroy = true;
    Log::Info([this] { return "Destroy name:" + gameObject().name(); });
}

void BaseProjectile::Damage(DamageType /*type*/) {
    isDamage = true;
    Log::Info([this] { return "Damage name:" + gameObject().name(); });
}

void BaseProjectile::OnTriggerEnter2D(eng::Collider2D& other) {
    Log::Info([&] { return "BaseProjectile enter other:" + other.gameObject().name(); });
}

void BaseProjectile::ReturnToPool(std::string_view what) {
    // Several hits can end the same use; the flag lets just the first one despawn the object.
    if (isDestroy) return;
    Log::Info([&] { return std::string(what) + gameObject().name(); });
    // The qualified call skips the override, which may itself have called ReturnToPool; a virtual
    // call would come back here before isDestroy is set and recurse.
    BaseProjectile::Destroy();
    gameObject().SetActive(false);
    if (ProjectileManager* manager = ProjectileManager::Instance()) manager->Despawn(this);
}

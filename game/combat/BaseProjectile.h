#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/combat/BaseGameObject.h"
#include "game/combat/BaseSkill.h"
#include "game/combat/DamageType.h"
#include "game/foundation/audio/AudioType.h"

struct ConfigProjectile;

// Whatever a skill throws, swings, drops or spreads: a pooled object spawned by the projectile
// manager from its row's template, owned and ticked by the skill that spawned it. A use goes:
// spawned (listed) -> Init (isPlaying) -> ticked -> Destroy (back in the pool, isDestroy).
class BaseProjectile : public Damagedable {
  public:
    bool IsDamaged() override { return false; }
    bool OnDamaged(IDamage& /*damage*/, eng::Vec3 /*point*/) override { return true; }

    // Starts a use: the flags, the row and the skill; the row's lifetime; the template's sound.
    virtual void Init(const ConfigProjectile* row, BaseSkill* owner);
    virtual void Tick(float delta);
    // Ends the use. The base only sets the flags; each projectile adds its own end, usually
    // ReturnToPool.
    virtual void Destroy();
    // It hit something; the projectile decides whether that ends it.
    virtual void Damage(DamageType type);

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void ReadFields(const eng::Fields& fields) override;

    BaseSkill* Skill() const { return skill.Get(); }

    AudioType audioType = AudioType::None;
    float volume = 1;
    const ConfigProjectile* config = nullptr;
    eng::Weak<BaseSkill> skill;
    bool isPlaying = false;
    bool isDestroy = false;
    bool isDamage = false;
    // A point a skill may set before starting it.
    eng::Vec2 targetV2;
    float duration = 0;
    // Which use of the pooled object this is; 0 while it is not out. Set by the manager.
    std::uint64_t useId = 0;

  protected:
    // The usual end: once per use, `what` and the object's name are logged, the base end runs and
    // the object goes back to the pool.
    void ReturnToPool(std::string_view what);

  private:
    friend class ProjectileManager;
    // Its place in the manager's list while it is out.
    std::size_t listIndex_ = 0;
};

// A projectile a skill holds for one use. Get() is null once that use is over, also when the pool
// has handed the same object to another skill since: nothing a skill does with what it holds can
// reach someone else's projectile.
class ProjectileUse {
  public:
    ProjectileUse() = default;
    explicit ProjectileUse(BaseProjectile* projectile)
        : projectile_(projectile), useId_(projectile ? projectile->useId : 0) {}

    BaseProjectile* Get() const {
        BaseProjectile* projectile = projectile_.Get();
        return projectile && projectile->useId == useId_ ? projectile : nullptr;
    }

  private:
    eng::Weak<BaseProjectile> projectile_;
    std::uint64_t useId_ = 0;
};

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/util/SceneSingleton.h"

namespace eng {
class Pool;
class Transform;
}  // namespace eng
class BaseProjectile;
struct ConfigProjectile;

// Hands out the projectiles of the battle from the "Projectile" pool, one sub-pool per row's
// template, and takes them back. Every projectile out is listed, so a new run can take back
// whatever the last one left flying.
class ProjectileManager : public SceneSingleton<ProjectileManager> {
  public:
    static constexpr std::string_view poolName = "Projectile";

    // A projectile of the row under _ProjectileRoot, active and listed; the caller places and
    // starts it. Null when the row's template does not load (logged).
    BaseProjectile* Spawn(const ConfigProjectile& row);
    // Back to the pool and off the list.
    void Despawn(BaseProjectile* projectile);
    // Every projectile still out goes back, last listed first. Their own ends do not run; their
    // uses end all the same, so whoever still holds one lets it be.
    void ReturnAll();
    // At battle start.
    void Init();

    const std::vector<eng::Weak<BaseProjectile>>& ProjectilesList() const { return projectilesList; }

    void ReadFields(const eng::Fields& fields) override;
    void Start() override;

  private:
    eng::Pool& Pool();
    bool RegisterTemplate(const ConfigProjectile& row, eng::Pool& pool);
    void Unlist(BaseProjectile& projectile);

    eng::Transform* _ProjectileRoot = nullptr;
    eng::Pool* pool = nullptr;
    // Out of the pool, in no particular order: a projectile knows its place (listIndex_) so taking
    // it off costs nothing whatever the number out.
    std::vector<eng::Weak<BaseProjectile>> projectilesList;
    std::uint64_t nextUseId = 1;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/pool/SubPool.h"
#include "engine/pool/SubPoolOptions.h"
#include "engine/resources/Template.h"

namespace eng {

// A named pool ("Monster", "Projectile") of template instances, one sub-pool per template name.
// Idle instances wait inactive under the pool's own object, which is itself inactive so that
// nothing of theirs runs before they are spawned.
//
// What a despawn clears: the object's (and its children's) delayed calls, routines and tweens,
// so no callback meant for one use reaches the next. Event subscriptions are the game's: a pooled
// object is never destroyed between uses, so a handler added in one use stays until removed;
// subscribe in OnEnable or OnSpawned and unsubscribe in OnDisable or OnDespawned.
class Pool {
  public:
    // holder: the object the pool's own object goes under; null makes it a root kept across scenes.
    Pool(std::string name, Transform* holder);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& name() const { return name_; }
    // The pool's own object, the parent of every idle instance.
    GameObject& gameObject();

    bool HasSubPool(std::string_view templateName) const { return FindSubPool(templateName) != nullptr; }
    const SubPool* FindSubPool(std::string_view templateName) const;
    // Registers the template under its name (the last "/" segment of its path) and preloads it.
    // False, changing nothing, when a sub-pool of that name exists or the template is null.
    bool CreateSubPool(std::shared_ptr<const Template> prototype, const SubPoolOptions& options);
    // The same under a name of the caller's, for callers that spawn by a name of their own.
    bool CreateSubPool(std::string name, std::shared_ptr<const Template> prototype,
                       const SubPoolOptions& options);

    // An instance of the named template, active under parent (a root object when null), or
    // null when no such sub-pool exists or it is at its instance limit.
    GameObject* Spawn(std::string_view templateName, Transform* parent = nullptr);
    GameObject* Spawn(std::string_view templateName, Vec3 position, Transform* parent = nullptr);
    // Registers the template with default options first when no sub-pool has its name.
    GameObject* Spawn(const std::shared_ptr<const Template>& prototype, Transform* parent = nullptr);

    // Deactivates the instance, cancels its delayed calls, routines and tweens and puts it back
    // under the pool's object. False (and a warning) when it is not an instance spawned from here.
    bool Despawn(GameObject* instance);
    bool IsSpawned(const GameObject* instance) const;
    // Which use of the instance this is: a number new to each spawn (0 while it is not spawned),
    // so a holder can tell its own use from a later one that reuses the object.
    std::uint64_t SpawnId(const GameObject* instance) const;
    // Instances handed out and not yet returned, in spawn order.
    std::vector<GameObject*> Spawned() const;
    // Despawns every spawned instance, the most recent first.
    void DespawnAll();

    // Runs the culling passes that are due; the pool manager calls it once a frame.
    void Cull(double now);
    // Destroys the pool's object with the idle instances under it.
    void DestroyStorage();

  private:
    SubPool* SubPoolNamed(std::string_view templateName);
    SubPool* FindOwner(const GameObject* instance);
    GameObject* Take(SubPool& subPool);
    void HandOut(SubPool& subPool, GameObject& instance, Transform* parent);

    std::string name_;
    Weak<GameObject> holder_;
    Weak<GameObject> root_;
    std::vector<std::unique_ptr<SubPool>> subPools_;
    std::uint64_t nextSpawnOrder_ = 1;
};

}  // namespace eng

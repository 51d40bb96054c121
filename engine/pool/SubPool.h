#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/pool/SubPoolOptions.h"
#include "engine/resources/Template.h"

namespace eng {

// The instances of one template inside a pool: those handed out and those waiting, idle and
// inactive, under the pool's own object. Spawning and despawning themselves are the pool's.
class SubPool {
  public:
    SubPool(std::string name, std::shared_ptr<const Template> prototype, const SubPoolOptions& options);

    const std::string& name() const { return name_; }
    const std::shared_ptr<const Template>& prototype() const { return prototype_; }
    const SubPoolOptions& options() const { return options_; }

    int spawnedCount() const;
    int despawnedCount() const;
    int totalCount() const { return spawnedCount() + despawnedCount(); }
    bool Owns(const GameObject* object) const { return Find(object) != nullptr; }
    bool IsSpawned(const GameObject* object) const;

  private:
    friend class Pool;

    struct Instance {
        Weak<GameObject> object;
        bool spawned = false;
        std::uint64_t spawnOrder = 0;
    };

    const Instance* Find(const GameObject* object) const;
    Instance* Find(const GameObject* object);
    // A new idle instance under storage (inactive, so none of its hooks run yet).
    GameObject* Create(Transform& storage);
    // Spawns reuse the newest idle instance (still warm, and the last child of the pool's object,
    // which is the cheapest to detach); culling removes those that waited longest.
    enum class IdleEnd { Newest, Oldest };
    GameObject* TakeIdle(IdleEnd end = IdleEnd::Newest);
    void PushIdle(GameObject& object);
    bool AtLimit();
    GameObject* OldestSpawned();
    void Forget(const GameObject* object);
    // Forgets instances destroyed from outside (a scene change, an eng::Destroy by the game).
    void Prune();
    void ScheduleCull(double now);
    void RunCullPass(double now);

    std::string name_;
    std::shared_ptr<const Template> prototype_;
    SubPoolOptions options_;
    std::unordered_map<const GameObject*, Instance> instances_;
    std::deque<Weak<GameObject>> idle_;
    double cullDueAt_ = -1;  // below zero: no pass pending
};

}  // namespace eng

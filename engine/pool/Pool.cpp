/*
 * Hands out template instances and takes them back for reuse. Spawn finds the sub-pool by name,
 * Take picks an instance for it, and HandOut marks it spawned, activates it and runs its hooks;
 * Despawn undoes this and puts the instance back among the idle ones. Both directions rely on the
 * sub-pool's record of the instance, whose spawned flag decides whether a despawn is accepted and
 * whose spawnOrder gives each use its number.
 */
#include "engine/pool/Pool.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/pool/IPoolable.h"
#include "engine/system/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

// Tweens target transforms and components; those of an instance's earlier use must not move it,
// or complete, in its next one.
void KillTweensOf(GameObject& object, TweenManager& tweens) {
    tweens.Kill(&object.transform());
    for (const auto& component : object.components())
        tweens.Kill(component.get());
    for (Transform* child : object.transform().children())
        KillTweensOf(child->gameObject(), tweens);
}

}  // namespace

Pool::Pool(std::string name, Transform* holder) : name_(std::move(name)) {
    if (holder) holder_ = &holder->gameObject();
}

GameObject& Pool::gameObject() {
    // A root on its way out (its scene holder is being destroyed) still takes what comes back:
    // those instances go with it.
    if (GameObject* root = root_.Get()) return *root;
    // The root is made when first needed, under the holder if there still is one.
    GameObject* holder = holder_.Get();
    GameObject* root = GameObject::Create(name_ + "Pool", holder ? &holder->transform() : nullptr);
    root->SetActive(false);
    if (!holder) DontDestroyOnLoad(root);
    root_ = root;
    return *root;
}

const SubPool* Pool::FindSubPool(std::string_view templateName) const {
    for (const auto& subPool : subPools_) {
        if (subPool->name() == templateName) return subPool.get();
    }
    return nullptr;
}

SubPool* Pool::SubPoolNamed(std::string_view templateName) {
    return const_cast<SubPool*>(static_cast<const Pool*>(this)->FindSubPool(templateName));
}

bool Pool::CreateSubPool(std::shared_ptr<const Template> prototype, const SubPoolOptions& options) {
    if (!prototype) return false;
    // Copied out before the call: the move of prototype and a read of its name within one argument
    // list have no fixed order, so the name could be read from an emptied pointer.
    std::string name = prototype->name();
    return CreateSubPool(std::move(name), std::move(prototype), options);
}

bool Pool::CreateSubPool(std::string name, std::shared_ptr<const Template> prototype,
                         const SubPoolOptions& options) {
    if (!prototype || HasSubPool(name)) return false;
    subPools_.push_back(std::make_unique<SubPool>(std::move(name), std::move(prototype), options));
    SubPool& subPool = *subPools_.back();
    // A preload never goes past the limit: with preloadAmount 10 and limitAmount 4, four instances
    // are made if limitInstances is set, ten if not. They go straight to the idle ones, so no
    // OnSpawned runs for them here.
    int preload =
        options.limitInstances ? std::min(options.preloadAmount, options.limitAmount) : options.preloadAmount;
    for (int i = 0; i < preload; ++i) {
        if (GameObject* instance = subPool.Create(gameObject().transform())) subPool.PushIdle(*instance);
    }
    return true;
}

GameObject* Pool::Spawn(std::string_view templateName, Transform* parent) {
    SubPool* subPool = SubPoolNamed(templateName);
    if (!subPool) {
        Log::Warning("pool \"" + name_ + "\" has no sub-pool \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    GameObject* instance = Take(*subPool);
    if (instance) HandOut(*subPool, *instance, parent);
    return instance;
}

GameObject* Pool::Spawn(std::string_view templateName, Vec3 position, Transform* parent) {
    // The position is set once the other Spawn has returned, so OnSpawned hooks run before it
    // applies.
    GameObject* instance = Spawn(templateName, parent);
    if (instance) instance->transform().SetPosition(position);
    return instance;
}

// Matched by name alone: if a sub-pool of that name exists, its own template is used and the one
// given here is not registered.
GameObject* Pool::Spawn(const std::shared_ptr<const Template>& prototype, Transform* parent) {
    if (!prototype) return nullptr;
    if (!HasSubPool(prototype->name())) CreateSubPool(prototype, SubPoolOptions{});
    return Spawn(prototype->name(), parent);
}

// Tries the cheapest source first: an idle instance, then a new one while the limit allows, then,
// with limitFIFO, the oldest spawned one. Null means that none of these gave an instance.
GameObject* Pool::Take(SubPool& subPool) {
    if (GameObject* idle = subPool.TakeIdle()) return idle;
    if (!subPool.AtLimit()) return subPool.Create(gameObject().transform());
    GameObject* oldest = subPool.options().limitFIFO ? subPool.OldestSpawned() : nullptr;
    if (!oldest) {
        Log::Info("pool \"" + name_ + "\": \"" + subPool.name() + "\" is at its limit of " +
                  std::to_string(subPool.options().limitAmount));
        return nullptr;
    }
    // A full despawn, so the old use gets its OnDespawned hooks and loses its tweens and delayed
    // calls before the object starts a new one. It ends in PushIdle, which is what gives TakeIdle
    // something to return.
    Despawn(oldest);
    return subPool.TakeIdle();
}

void Pool::HandOut(SubPool& subPool, GameObject& instance, Transform* parent) {
    // Marked before the activation and the hooks, so code they run already finds the instance
    // spawned and can ask for its SpawnId. The counter is shared by all sub-pools and starts at 1,
    // which keeps 0 free for "not spawned": an instance spawned, despawned and spawned again as
    // the pool's first uses gets 1, then 2.
    if (SubPool::Instance* record = subPool.Find(&instance)) {
        record->spawned = true;
        record->spawnOrder = nextSpawnOrder_++;
    }
    instance.transform().SetParent(parent, false);
    instance.SetActive(true);
    for (IPoolable* poolable : instance.GetComponentsInChildren<IPoolable>(true))
        Guarded("OnSpawned", instance.name(), [poolable] { poolable->OnSpawned(); });
}

SubPool* Pool::FindOwner(const GameObject* instance) {
    for (const auto& subPool : subPools_) {
        if (subPool->Owns(instance)) return subPool.get();
    }
    return nullptr;
}

bool Pool::Despawn(GameObject* instance) {
    if (!instance) return false;
    SubPool* subPool = FindOwner(instance);
    SubPool::Instance* record = subPool ? subPool->Find(instance) : nullptr;
    if (!record || !record->spawned) {
        Log::Warning("pool \"" + name_ + "\": \"" + instance->name() + "\" is not spawned from it");
        return false;
    }
    // An object on its way out must not become idle, or a later Spawn would hand it out. Its
    // record is dropped, no hook runs, and the caller gets false without a warning.
    if (instance->isDestroying()) {
        subPool->Forget(instance);
        return false;
    }
    record->spawned = false;  // before the hooks, so a despawn from inside them is refused
    for (IPoolable* poolable : instance->GetComponentsInChildren<IPoolable>(true))
        Guarded("OnDespawned", instance->name(), [poolable] { poolable->OnDespawned(); });
    instance->SetActive(false);
    // Comes after the hooks and the deactivation, so delayed calls and routines started by those
    // are cancelled too.
    for (Behaviour* behaviour : instance->GetComponentsInChildren<Behaviour>(true)) {
        behaviour->CancelInvoke();
        behaviour->StopAllRoutines();
    }
    if (auto* tweens = Application::Current().GetModule<TweenManager>(); tweens && tweens->ActiveCount() > 0)
        KillTweensOf(*instance, *tweens);
    // Under the inactive root before it counts as idle: Take may hand it out as soon as PushIdle
    // has it.
    instance->transform().SetParent(&gameObject().transform(), false);
    subPool->PushIdle(*instance);
    subPool->ScheduleCull(Time::timeAsDouble());
    return true;
}

bool Pool::IsSpawned(const GameObject* instance) const {
    return std::any_of(subPools_.begin(), subPools_.end(),
                       [instance](const auto& subPool) { return subPool->IsSpawned(instance); });
}

std::uint64_t Pool::SpawnId(const GameObject* instance) const {
    for (const auto& subPool : subPools_) {
        const SubPool::Instance* record = subPool->Find(instance);
        if (record) return record->spawned ? record->spawnOrder : 0;
    }
    return 0;
}

std::vector<GameObject*> Pool::Spawned() const {
    std::vector<std::pair<std::uint64_t, GameObject*>> ordered;
    for (const auto& subPool : subPools_) {
        for (const auto& [key, record] : subPool->instances_) {
            GameObject* object = record.object.Get();
            // A record can still say spawned while its object is gone or being destroyed; such
            // objects are left out.
            if (record.spawned && object && !object->isDestroying())
                ordered.emplace_back(record.spawnOrder, object);
        }
    }
    // Pairs compare by spawnOrder first, and each hand-out draws a new number, so the pointers
    // don't decide the order: orders 4, 2 and 7 come out as 2, 4, 7.
    std::sort(ordered.begin(), ordered.end());
    std::vector<GameObject*> out;
    out.reserve(ordered.size());
    for (const auto& entry : ordered)
        out.push_back(entry.second);
    return out;
}

void Pool::DespawnAll() {
    // The list is fixed before the first hook runs, so an object outside it that a hook spawns
    // during the loop stays spawned. The references are weak because a hook may destroy objects
    // further down the list.
    std::vector<Weak<GameObject>> spawned;
    for (GameObject* object : Spawned())
        spawned.emplace_back(object);
    for (auto it = spawned.rbegin(); it != spawned.rend(); ++it) {
        // A hook of an earlier despawn may have returned or destroyed this one already.
        if (GameObject* object = it->Get(); object && IsSpawned(object)) Despawn(object);
    }
}

void Pool::DestroyStorage() {
    // HandOut moved the spawned instances away from the root to their own parents, so this is no
    // substitute for DespawnAll.
    Destroy(root_.Get());
}

// Despawn schedules culls with Time::timeAsDouble(), so now has to be a time of the same clock.
void Pool::Cull(double now) {
    for (const auto& subPool : subPools_)
        subPool->RunCullPass(now);
}

}  // namespace eng

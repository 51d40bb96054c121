/*
 * Tracks one template's instances in a map of records keyed by address and a queue of idle ones,
 * newest at the back. Create records an inactive instance but leaves queueing it to PushIdle, and
 * TakeIdle only dequeues, so the caller updates the record. Both containers hold weak references,
 * which is why entries are filtered by Usable or dropped by Prune. Culling is a one-shot timer:
 * ScheduleCull sets the due time, and RunCullPass clears it, thins the queue and may set it again.
 */
#include "engine/pool/SubPool.h"

#include <algorithm>

namespace eng {

namespace {
bool Usable(const GameObject* object) {
    return object && !object->isDestroying();
}
}  // namespace

SubPool::SubPool(std::string name, std::shared_ptr<const Template> prototype, const SubPoolOptions& options)
    : name_(std::move(name)), prototype_(std::move(prototype)), options_(options) {}

int SubPool::spawnedCount() const {
    return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [](const auto& entry) {
        return entry.second.spawned && Usable(entry.second.object.Get());
    }));
}

int SubPool::despawnedCount() const {
    return static_cast<int>(
        std::count_if(idle_.begin(), idle_.end(), [](const Weak<GameObject>& w) { return Usable(w.Get()); }));
}

bool SubPool::IsSpawned(const GameObject* object) const {
    const Instance* instance = Find(object);
    return instance && instance->spawned;
}

const SubPool::Instance* SubPool::Find(const GameObject* object) const {
    auto it = instances_.find(object);
    // The key may be the address of a destroyed instance that a new object now occupies.
    if (it == instances_.end() || it->second.object.Get() != object) return nullptr;
    return &it->second;
}

SubPool::Instance* SubPool::Find(const GameObject* object) {
    return const_cast<Instance*>(static_cast<const SubPool*>(this)->Find(object));
}

GameObject* SubPool::Create(Transform& storage) {
    GameObject* object = Instantiate(*prototype_, &storage);
    if (!object) return nullptr;
    object->SetActive(false);
    instances_[object] = Instance{object, false, 0};
    return object;
}

GameObject* SubPool::TakeIdle(IdleEnd end) {
    // Entries whose object is gone or being destroyed are discarded on the way, so one call may
    // shorten the queue by several.
    while (!idle_.empty()) {
        GameObject* object = end == IdleEnd::Newest ? idle_.back().Get() : idle_.front().Get();
        if (end == IdleEnd::Newest) {
            idle_.pop_back();
        } else {
            idle_.pop_front();
        }
        if (Usable(object)) return object;
    }
    return nullptr;
}

void SubPool::PushIdle(GameObject& object) {
    idle_.emplace_back(&object);
}

bool SubPool::AtLimit() {
    if (!options_.limitInstances) return false;
    // Records of destroyed instances would otherwise use up the cap.
    Prune();
    return static_cast<int>(instances_.size()) >= options_.limitAmount;
}

GameObject* SubPool::OldestSpawned() {
    const Instance* oldest = nullptr;
    for (const auto& [key, instance] : instances_) {
        if (!instance.spawned || !Usable(instance.object.Get())) continue;
        if (!oldest || instance.spawnOrder < oldest->spawnOrder) oldest = &instance;
    }
    return oldest ? oldest->object.Get() : nullptr;
}

void SubPool::Forget(const GameObject* object) {
    instances_.erase(object);
    std::erase_if(idle_, [object](const Weak<GameObject>& w) { return w.Get() == object; });
}

void SubPool::Prune() {
    std::erase_if(instances_, [](const auto& entry) { return !Usable(entry.second.object.Get()); });
    std::erase_if(idle_, [](const Weak<GameObject>& w) { return !Usable(w.Get()); });
}

void SubPool::ScheduleCull(double now) {
    if (!options_.cullDespawned || cullDueAt_ >= 0) return;
    if (static_cast<int>(idle_.size()) > options_.cullAbove) cullDueAt_ = now + options_.cullDelay;
}

void SubPool::RunCullPass(double now) {
    if (cullDueAt_ < 0 || now < cullDueAt_) return;
    // Cleared first, because ScheduleCull does nothing while a pass is pending.
    cullDueAt_ = -1;
    Prune();
    // With 58 idle, cullAbove 50 and cullMaxPerPass 5, the excess is 8 and five are destroyed; the
    // 53 left are still above 50, so the last line sets another pass.
    int excess = static_cast<int>(idle_.size()) - std::max(options_.cullAbove, 0);
    for (int i = 0; i < std::min(excess, options_.cullMaxPerPass); ++i) {
        GameObject* object = TakeIdle(IdleEnd::Oldest);
        if (!object) break;
        // TakeIdle removed only the queue entry; the record has to go as well.
        instances_.erase(object);
        Destroy(object);
    }
    ScheduleCull(now);
}

}  // namespace eng

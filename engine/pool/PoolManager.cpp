/*
 * Keeps one table of pools for the current application, held by a module that Get() adds the first
 * time it is needed. The static calls all reach the table through Get(). Create looks the name up
 * before making a pool, so a repeated name yields the first pool and the new holder is ignored.
 */
#include "engine/pool/PoolManager.h"

#include "engine/core/Time.h"

namespace eng {

PoolManager& PoolManager::Get() {
    Application& app = Application::Current();
    if (auto* manager = app.GetModule<PoolManager>()) return *manager;
    return *app.AddModule(std::make_unique<PoolManager>());
}

Pool& PoolManager::Pools(std::string_view name) {
    return Create(name, nullptr);
}

Pool* PoolManager::Find(std::string_view name) {
    auto& pools = Get().pools_;
    auto it = pools.find(name);
    return it == pools.end() ? nullptr : it->second.get();
}

Pool& PoolManager::Create(std::string_view name, Transform* holder, bool* created) {
    auto& pools = Get().pools_;
    auto it = pools.find(name);
    if (created) *created = it == pools.end();
    if (it != pools.end()) return *it->second;
    auto pool = std::make_unique<Pool>(std::string(name), holder);
    Pool& ref = *pool;
    pools.emplace(std::string(name), std::move(pool));
    return ref;
}

void PoolManager::Remove(std::string_view name) {
    auto& pools = Get().pools_;
    if (auto it = pools.find(name); it != pools.end()) {
        // The pool must still exist to destroy its storage; the erase then frees it, and
        // references handed out by Create dangle.
        it->second->DestroyStorage();
        pools.erase(it);
    }
}

void PoolManager::EndFrame() {
    double now = Time::timeAsDouble();
    for (auto& [name, pool] : pools_)
        pool->Cull(now);
}

}  // namespace eng

/*
 * Turns the fields of a scene component into a named pool. ReadFields only collects the pool name
 * and the sub-pool entries; Awake then gets the pool from PoolManager, loads each template and
 * creates the sub-pools, so the fields have to be read before Awake. OnDestroy removes the pool
 * again if this component owns it.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace eng {

namespace {
SubPoolOptions ReadOptions(const Fields& fields) {
    SubPoolOptions options;
    fields.Get("preloadAmount", options.preloadAmount);
    fields.Get("limitInstances", options.limitInstances);
    fields.Get("limitAmount", options.limitAmount);
    fields.Get("limitFIFO", options.limitFIFO);
    fields.Get("cullDespawned", options.cullDespawned);
    fields.Get("cullAbove", options.cullAbove);
    fields.Get("cullDelay", options.cullDelay);
    fields.Get("cullMaxPerPass", options.cullMaxPerPass);
    return options;
}
}  // namespace

void ObjectPool::ReadFields(const Fields& fields) {
    fields.Get("poolName", poolName_);
    auto list = fields.json().find("subPools");
    if (list == fields.json().end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        Fields sub(entry, nullptr, name());
        SubPoolEntry parsed;
        // The template path is the one required field: an entry without it is logged and skipped,
        // and the entries after it are still read.
        if (!sub.Get("template", parsed.templatePath)) {
            Log::Error("ObjectPool on \"" + name() + "\": a sub-pool without \"template\"");
            continue;
        }
        parsed.options = ReadOptions(sub);
        subPools_.push_back(std::move(parsed));
    }
}

void ObjectPool::Awake() {
    if (poolName_.empty()) poolName_ = name();
    // When the name is taken already, ownsPool_ is false and the loop below still adds the listed
    // sub-pools to the pool that Create returned; CreateSubPool refuses names it has already.
    pool_ = &PoolManager::Create(poolName_, &transform(), &ownsPool_);
    if (!ownsPool_)
        Log::Warning("ObjectPool on \"" + name() + "\": pool \"" + poolName_ + "\" already exists");
    for (const SubPoolEntry& entry : subPools_) {
        auto prototype = Resources::Load<Template>(entry.templatePath);
        if (!prototype) {
            Log::Error("ObjectPool \"" + poolName_ + "\": template not found: \"" + entry.templatePath +
                       "\"");
            continue;
        }
        pool_->CreateSubPool(prototype, entry.options);
    }
}

void ObjectPool::OnDestroy() {
    // A pool that was there before this component stays registered.
    if (ownsPool_) PoolManager::Remove(poolName_);
    pool_ = nullptr;
}

void RegisterPoolComponents() {
    ComponentRegistry::Register<ObjectPool>("ObjectPool");
}

}  // namespace eng

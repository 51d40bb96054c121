#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Guard.h"
#include "engine/core/Scheduler.h"

namespace eng {

namespace {

// The objects whose activeInHierarchy follows `object`'s: itself and the descendants reached
// through active children, in pre-order.
void CollectAffected(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf()) CollectAffected(child->gameObject(), out);
    }
}

void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children())
        CollectTree(child->gameObject(), out);
}

}  // namespace

World::~World() {
    // Teardown runs the same OnDisable and OnDestroy hooks as a destroy, then deletes everything.
    const std::vector<Transform*> roots(roots_.begin(), roots_.end());
    for (Transform* root : roots)
        Destroy(&root->gameObject());
    FlushDestroys();
    objects_.clear();
}

GameObject* World::CreateObject(std::string name, Transform* parent, TransformKind kind) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), kind)));
    GameObject* object = objects_.back().get();
    object->worldIndex_ = static_cast<int>(objects_.size() - 1);
    Transform& t = object->transform();
    t.Attach(parent, parent ? parent->children().size() : roots_.size());
    t.MarkDirty();
    object->activeInHierarchy_ = !parent || parent->gameObject().activeInHierarchy();
    return object;
}

void World::OnHierarchyChanged(GameObject& object, bool wasActiveInHierarchy) {
    Transform* parent = object.transform().parent();
    bool now = object.activeSelf() && (!parent || parent->gameObject().activeInHierarchy());
    if (now != wasActiveInHierarchy) SetActiveInHierarchy(object, now);
}

void World::SetActiveInHierarchy(GameObject& object, bool active) {
    std::vector<GameObject*> affected;
    CollectAffected(object, affected);
    for (GameObject* o : affected)
        o->activeInHierarchy_ = active;
    for (GameObject* o : affected) {
        // Components may be added by the hooks themselves, so walk by index.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (active) {
                if (!o->activeInHierarchy_) break;
                if (!c.awoken_) {
                    c.awoken_ = true;
                    GuardedHook("Awake", c, [&] { c.Awake(); });
                }
                if (o->activeInHierarchy_ && c.enabledSelf() && !c.enableCalled_) EnableComponent(c);
            } else {
                if (c.enableCalled_) DisableComponent(c);
                if (auto* b = CachedCast<Behaviour>(&c)) scheduler_->StopRoutines(b);
            }
        }
    }
}

void World::OnComponentAdded(Component& c) {
    GameObject& o = c.gameObject();
    if (!o.activeInHierarchy_) return;
    c.awoken_ = true;
    GuardedHook("Awake", c, [&] { c.Awake(); });
    if (o.activeInHierarchy_ && c.enabledSelf() && !c.enableCalled_) EnableComponent(c);
}

void World::OnBehaviourEnabledChanged(Component& c) {
    if (!c.gameObject().activeInHierarchy_ || !c.awoken_) return;
    if (c.enabledSelf() && !c.enableCalled_) {
        EnableComponent(c);
    } else if (!c.enabledSelf() && c.enableCalled_) {
        DisableComponent(c);
    }
}

void World::EnableComponent(Component& c) {
    c.enableCalled_ = true;
    GuardedHook("OnEnable", c, [&] { c.OnEnable(); });
    if (!c.enableCalled_) return;  // switched off again by its own OnEnable
    if (c.started_) {
        AddLive(c);
    } else if (c.hooks_ == 0) {
        c.started_ = true;  // no Start to run and no pass to join: nothing to wait for
    } else if (!c.pendingStart_) {
        c.pendingStart_ = true;
        pendingStart_.push_back(&c);
    }
}

void World::DisableComponent(Component& c) {
    c.enableCalled_ = false;
    RemoveLive(c);
    GuardedHook("OnDisable", c, [&] { c.OnDisable(); });
}

void World::AddLive(Component& c) {
    for (std::size_t p = 0; p < kFramePassCount; ++p) {
        auto pass = static_cast<FramePass>(p);
        if (c.hooks_ & HookOf(pass)) Join(pass, c);
    }
}

void World::RemoveLive(Component& c) {
    for (std::size_t p = 0; p < kFramePassCount; ++p) {
        if (c.passIndex_[p] >= 0) Leave(static_cast<FramePass>(p), c);
    }
}

void World::Join(FramePass pass, Component& c) {
    auto p = static_cast<std::size_t>(pass);
    if (c.passIndex_[p] >= 0) return;
    std::vector<Component*>& members = passes_[p].members;
    c.passIndex_[p] = static_cast<int>(members.size());
    members.push_back(&c);
}

void World::Leave(FramePass pass, Component& c) {
    auto p = static_cast<std::size_t>(pass);
    PassList& list = passes_[p];
    auto index = static_cast<std::size_t>(c.passIndex_[p]);
    ENG_ASSERT(index < list.members.size() && list.members[index] == &c);
    c.passIndex_[p] = -1;
    if (passDepth_ > 0) {
        // A pass may be walking this list: leave a hole and close it when no pass runs.
        list.members[index] = nullptr;
        list.hasHoles = true;
        return;
    }
    // Holes only exist while a pass runs, so the last one is a component.
    ENG_ASSERT(!list.hasHoles);
    Component* last = list.members.back();
    list.members.pop_back();
    if (last != &c) {
        list.members[index] = last;
        last->passIndex_[p] = static_cast<int>(index);
    }
}

void World::CloseHoles() {
    for (std::size_t p = 0; p < kFramePassCount; ++p) {
        PassList& list = passes_[p];
        if (!list.hasHoles) continue;
        std::erase(list.members, nullptr);
        for (std::size_t i = 0; i < list.members.size(); ++i)
            list.members[i]->passIndex_[p] = static_cast<int>(i);
        list.hasHoles = false;
    }
}

void World::RunStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            // A destroyed one left the list with its object.
            ENG_ASSERT(c->pendingStart_ && !c->LifeToken().expired());
            c->pendingStart_ = false;
            if (c->started_ || !c->enableCalled_) continue;
            c->started_ = true;
            GuardedHook("Start", *c, [&] { c->Start(); });
            if (c->enableCalled_) AddLive(*c);
        }
    }
}

template <class F>
void World::ForEachLive(FramePass pass, F&& f) {
    // Components that come alive during the pass wait for the next one. The list may grow (and
    // move) while it is walked, so each member is read afresh by index.
    std::vector<Component*>& members = passes_[static_cast<std::size_t>(pass)].members;
    std::size_t count = members.size();
    ++passDepth_;
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = members[i]) f(*c);
    }
    if (--passDepth_ == 0) CloseHoles();
}

void World::RunFixedUpdate(float dt) {
    ForEachLive(FramePass::FixedUpdate,
                [dt](Component& c) { GuardedHook("FixedUpdate", c, [&] { c.FixedUpdate(dt); }); });
}

void World::RunUpdate(float dt) {
    ForEachLive(FramePass::Update, [dt](Component& c) { GuardedHook("Update", c, [&] { c.Update(dt); }); });
}

void World::RunLateUpdate(float dt) {
    ForEachLive(FramePass::LateUpdate,
                [dt](Component& c) { GuardedHook("LateUpdate", c, [&] { c.LateUpdate(dt); }); });
}

void World::BroadcastFocus(bool hasFocus) {
    ForEachLive(FramePass::Focus, [hasFocus](Component& c) {
        GuardedHook("OnApplicationFocus", c, [&] { c.OnApplicationFocus(hasFocus); });
    });
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    std::vector<GameObject*> tree;
    CollectTree(*object, tree);
    for (GameObject* o : tree)
        o->destroying_ = true;
    pendingDestroy_.push_back(object);
}

void World::FlushDestroys() {
    while (!pendingDestroy_.empty()) {
        std::vector<Weak<GameObject>> batch(pendingDestroy_.begin(), pendingDestroy_.end());
        pendingDestroy_.clear();
        std::vector<GameObject*> expired;
        for (const Weak<GameObject>& weak : batch) {
            GameObject* object = weak.Get();
            if (!object) continue;  // went with an ancestor
            if (object->activeInHierarchy_) SetActiveInHierarchy(*object, false);
            std::vector<GameObject*> tree;
            CollectTree(*object, tree);
            for (GameObject* o : tree) {
                for (std::size_t i = 0; i < o->components_.size(); ++i) {
                    Component& c = *o->components_[i];
                    if (c.awoken_) GuardedHook("OnDestroy", c, [&] { c.OnDestroy(); });
                }
            }
            Expire(*object, expired);
        }
        // Deleted only once the whole batch has had its OnDestroy, which may still reach any of
        // them; the start list holds only what came alive since the last start pass.
        std::erase_if(pendingStart_, [](Component* c) { return c->LifeToken().expired(); });
        for (GameObject* o : expired)
            DeleteObject(*o);
        if (emptySlots_ * 2 > objects_.size()) CompactObjects();
    }
}

void World::Expire(GameObject& object, std::vector<GameObject*>& expired) {
    // Collected again after OnDestroy, which may have added children that must go as well.
    std::size_t first = expired.size();
    CollectTree(object, expired);
    object.transform().Detach();
    for (std::size_t i = first; i < expired.size(); ++i) {
        GameObject* o = expired[i];
        o->ExpireLifeToken();
        for (const auto& c : o->components_) {
            c->ExpireLifeToken();
            RemoveLive(*c);
        }
    }
}

void World::DeleteObject(GameObject& object) {
    auto index = static_cast<std::size_t>(object.worldIndex_);
    ENG_ASSERT(index < objects_.size() && objects_[index].get() == &object);
    // The slot stays, empty, so that destroying costs what is destroyed, not a walk of the list.
    objects_[index].reset();
    ++emptySlots_;
}

void World::CompactObjects() {
    // Once at least half the slots are empty: the walk is paid for by the deletes that emptied them.
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i)
        objects_[i]->worldIndex_ = static_cast<int>(i);
    emptySlots_ = 0;
}

void World::DestroySceneObjects() {
    const std::vector<Transform*> roots(roots_.begin(), roots_.end());
    for (Transform* root : roots) {
        if (!root->gameObject().dontDestroyOnLoad()) Destroy(&root->gameObject());
    }
    FlushDestroys();
}

}  // namespace eng

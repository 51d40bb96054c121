#include "engine/core/World.h"

#include <algorithm>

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

// The exception boundary of a hook; the object's name is only looked up when something threw,
// so the per-frame passes touch nothing but the component.
template <class F>
void CallHook(Component& c, const char* hook, F&& f) {
    try {
        std::forward<F>(f)();
    } catch (...) {
        ReportException(hook, c.name(), std::current_exception());
    }
}

}  // namespace

World::~World() {
    // Teardown runs the same OnDisable and OnDestroy hooks as a destroy, then deletes everything.
    auto roots = roots_;
    for (Transform* root : roots)
        Destroy(&root->gameObject());
    FlushDestroys();
    objects_.clear();
}

GameObject* World::CreateObject(std::string name, Transform* parent, TransformKind kind) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), kind)));
    GameObject* object = objects_.back().get();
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
                    CallHook(c, "Awake", [&] { c.Awake(); });
                }
                if (o->activeInHierarchy_ && c.enabledSelf() && !c.enableCalled_) EnableComponent(c);
            } else {
                if (c.enableCalled_) DisableComponent(c);
                if (auto* b = dynamic_cast<Behaviour*>(&c)) scheduler_->StopRoutines(b);
            }
        }
    }
}

void World::OnComponentAdded(Component& c) {
    GameObject& o = c.gameObject();
    if (!o.activeInHierarchy_) return;
    c.awoken_ = true;
    CallHook(c, "Awake", [&] { c.Awake(); });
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
    CallHook(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.enableCalled_) return;  // switched off again by its own OnEnable
    if (c.started_) {
        AddLive(c);
    } else if (!c.pendingStart_) {
        c.pendingStart_ = true;
        pendingStart_.push_back(&c);
    }
}

void World::DisableComponent(Component& c) {
    c.enableCalled_ = false;
    RemoveLive(c);
    CallHook(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::AddLive(Component& c) {
    if (c.liveIndex_ >= 0) return;
    c.liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(&c);
}

void World::RemoveLive(Component& c) {
    if (c.liveIndex_ < 0) return;
    auto index = static_cast<std::size_t>(c.liveIndex_);
    c.liveIndex_ = -1;
    if (passDepth_ > 0) {
        // A pass is walking the list: leave a hole and close it when the pass is over.
        live_[index] = nullptr;
        hasHoles_ = true;
        return;
    }
    Component* last = live_.back();
    live_.pop_back();
    if (last != &c) {
        live_[index] = last;
        last->liveIndex_ = static_cast<int>(index);
    }
}

void World::CloseHoles() {
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i)
        live_[i]->liveIndex_ = static_cast<int>(i);
    hasHoles_ = false;
}

void World::RunStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            c->pendingStart_ = false;
            if (c->started_ || !c->enableCalled_) continue;
            c->started_ = true;
            CallHook(*c, "Start", [&] { c->Start(); });
            if (c->enableCalled_) AddLive(*c);
        }
    }
}

template <class F>
void World::ForEachLive(F&& f) {
    // Components that come alive during the pass wait for the next one.
    std::size_t count = live_.size();
    ++passDepth_;
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = live_[i]) f(*c);
    }
    if (--passDepth_ == 0 && hasHoles_) CloseHoles();
}

void World::RunFixedUpdate(float dt) {
    ForEachLive([dt](Component& c) { CallHook(c, "FixedUpdate", [&] { c.FixedUpdate(dt); }); });
}

void World::RunUpdate(float dt) {
    ForEachLive([dt](Component& c) { CallHook(c, "Update", [&] { c.Update(dt); }); });
}

void World::RunLateUpdate(float dt) {
    ForEachLive([dt](Component& c) { CallHook(c, "LateUpdate", [&] { c.LateUpdate(dt); }); });
}

void World::BroadcastFocus(bool hasFocus) {
    ForEachLive([hasFocus](Component& c) {
        CallHook(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(hasFocus); });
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
        for (const Weak<GameObject>& weak : batch) {
            GameObject* object = weak.Get();
            if (!object) continue;  // went with an ancestor
            if (object->activeInHierarchy_) SetActiveInHierarchy(*object, false);
            std::vector<GameObject*> tree;
            CollectTree(*object, tree);
            for (GameObject* o : tree) {
                for (std::size_t i = 0; i < o->components_.size(); ++i) {
                    Component& c = *o->components_[i];
                    if (c.awoken_) CallHook(c, "OnDestroy", [&] { c.OnDestroy(); });
                }
            }
            Expire(*object);
        }
        // One sweep a batch: a scene change or teardown destroys many trees at once.
        std::erase_if(pendingStart_, [](Component* c) { return c->life_ == nullptr; });
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->life_ == nullptr; });
    }
}

void World::Expire(GameObject& object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    object.transform().Detach();
    for (GameObject* o : tree) {
        o->ExpireLifeToken();
        for (const auto& c : o->components_) {
            c->ExpireLifeToken();
            RemoveLive(*c);
        }
    }
}

void World::DestroySceneObjects() {
    auto roots = roots_;
    for (Transform* root : roots) {
        if (!root->gameObject().dontDestroyOnLoad()) Destroy(&root->gameObject());
    }
    FlushDestroys();
}

}  // namespace eng

#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class Component;
class Scheduler;

// Owns every game object and runs their hooks: activation (Awake, OnEnable), Start, the updates,
// deactivation and the deferred destroys.
class World {
  public:
    explicit World(Scheduler& scheduler) : scheduler_(&scheduler) {}
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject* CreateObject(std::string name, Transform* parent, TransformKind kind);
    void Destroy(GameObject* object);

    std::vector<Transform*>& roots() { return roots_; }
    Scheduler& scheduler() { return *scheduler_; }

    void RunStarts();
    void RunFixedUpdate(float dt);
    void RunUpdate(float dt);
    void RunLateUpdate(float dt);
    void BroadcastFocus(bool hasFocus);
    void FlushDestroys();
    // Scene change: destroys every root object not kept by DontDestroyOnLoad, at once.
    void DestroySceneObjects();

    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_) {
            if (!o->activeInHierarchy() || o->isDestroying()) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (!o->activeInHierarchy() || o->isDestroying()) continue;
            for (T* t : o->GetComponents<T>())
                out.push_back(t);
        }
        return out;
    }
    std::size_t objectCount() const { return objects_.size(); }

    // Called by GameObject, Transform and Behaviour when what decides the hooks changes.
    void OnHierarchyChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnComponentAdded(Component& component);
    void OnBehaviourEnabledChanged(Component& component);

  private:
    void SetActiveInHierarchy(GameObject& object, bool active);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void AddLive(Component& c);
    void RemoveLive(Component& c);
    void CloseHoles();
    template <class F>
    void ForEachLive(F&& f);
    // Takes the tree out of the hierarchy and the update list; its watchers see null from now.
    void Expire(GameObject& object);

    Scheduler* scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> live_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> pendingDestroy_;
    int passDepth_ = 0;
    bool hasHoles_ = false;
};

}  // namespace eng

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Hooks.h"
#include "engine/core/SiblingList.h"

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

    SiblingList& roots() { return roots_; }
    Scheduler& scheduler() { return *scheduler_; }

    void RunStarts();
    void RunFixedUpdate(float dt);
    void RunUpdate(float dt);
    void RunLateUpdate(float dt);
    void BroadcastFocus(bool hasFocus);
    void FlushDestroys();
    // Scene change: destroys every root object not kept by DontDestroyOnLoad, at once.
    void DestroySceneObjects();

    // In creation order; slots of destroyed objects stay empty until the list is compacted.
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_) {
            if (!o || !o->activeInHierarchy() || o->isDestroying()) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (!o || !o->activeInHierarchy() || o->isDestroying()) continue;
            for (T* t : o->GetComponents<T>())
                out.push_back(t);
        }
        return out;
    }
    std::size_t objectCount() const { return objects_.size() - emptySlots_; }

    // Called by GameObject, Transform and Behaviour when what decides the hooks changes.
    void OnHierarchyChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnComponentAdded(Component& component);
    void OnBehaviourEnabledChanged(Component& component);

  private:
    // The components a pass calls. While any pass runs, leaving one leaves a hole (null) that
    // is closed once no pass runs.
    struct PassList {
        std::vector<Component*> members;
        bool hasHoles = false;
    };

    void SetActiveInHierarchy(GameObject& object, bool active);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void AddLive(Component& c);
    void RemoveLive(Component& c);
    void Join(FramePass pass, Component& c);
    void Leave(FramePass pass, Component& c);
    void CloseHoles();
    template <class F>
    void ForEachLive(FramePass pass, F&& f);
    // Takes the tree out of the hierarchy and the passes; its watchers see null from now. Adds
    // the tree's objects to `expired`, to be deleted once the batch is over.
    void Expire(GameObject& object, std::vector<GameObject*>& expired);
    void DeleteObject(GameObject& object);
    void CompactObjects();

    Scheduler* scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t emptySlots_ = 0;
    SiblingList roots_;
    std::array<PassList, kFramePassCount> passes_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> pendingDestroy_;
    int passDepth_ = 0;
};

}  // namespace eng

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

enum class TransformKind { Plain, Rect };

// An object in the scene: a name, tag, layer, active flag, a transform and its components.
// Created with GameObject::Create or eng::Instantiate, owned by the world, removed by eng::Destroy
// at the end of the frame.
class GameObject final : public Object {
  public:
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr,
                              TransformKind kind = TransformKind::Plain);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Grows whenever any object's layer changes, so physics compares its colliders' layers with
    // their objects' only in the steps after one did, not reading every object every step.
    static std::uint64_t layerChanges();

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool isDestroying() const { return destroying_; }

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto component = MakeComponent<T>(std::forward<A>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    // For factories that build a component by type name.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        const std::size_t count = components_.size();
        const std::size_t inlined = std::min(count, kInlinedComponents);
        for (std::size_t i = 0; i < inlined; ++i) {
            if (auto* t = CachedCast<T>(firstComponents_[i])) return t;
        }
        for (std::size_t i = inlined; i < count; ++i) {
            if (auto* t = CachedCast<T>(components_[i].get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_.get(); t; t = t->parent()) {
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether the class of any of its components overrides the contact hook: the physics module
    // walks the components only of the objects where one does.
    bool AnyOverrides(ContactHook hook) const { return (contactHooks_ & ContactHookOf(hook)) != 0; }
    // The first component at index or after it whose class overrides the hook, index moved onto
    // it; null when none is left. Where they are is known from when they were added, so a walk
    // reads only the components it calls, in their order, also those added during the walk.
    Component* NextOverriding(ContactHook hook, std::size_t& index) const;
    // Ask the cache for what a delivery to the object reads, for a caller that will deliver to it
    // a little later (the physics module, a few contacts ahead): first what NextOverriding reads,
    // then, once that has arrived, the first components (the handlers, and what they look up).
    void FetchOverriding() const;
    void FetchComponents() const;

    // Keeps this object (made a root object) when the next scene activates.
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  private:
    friend class World;
    friend class Transform;
    friend void DontDestroyOnLoad(GameObject* object);
    GameObject(World& world, std::string name, TransformKind kind);

    void AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
        }
        for (Transform* child : transform_->children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool dontDestroyOnLoad_ = false;
    int worldIndex_ = -1;  // position in the world's object list
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // The first components' addresses again, inside the object: a look-up on an object that has
    // gone cold (a monster a projectile has just touched) reads no list beside it. Nearly every
    // object of the game's templates has at most four. Components leave only with the object, so
    // these never go stale.
    static constexpr std::size_t kInlinedComponents = 4;
    std::array<Component*, kInlinedComponents> firstComponents_{};
    // Bit i of a hook's mask: component i overrides it. Only the first components have a bit;
    // the walk checks those after them one by one, as no template comes near that many.
    static constexpr std::size_t kMaskedComponents = 32;
    std::array<std::uint32_t, kContactHookCount> overriding_{};
    ContactHookSet contactHooks_ = 0;  // of every component it has had: they leave only with it
};

// Destroys the object and its children at the end of the frame (after OnDisable and OnDestroy).
void Destroy(GameObject* object);
void DontDestroyOnLoad(GameObject* object);

// The factory for RectTransform lives with the UI; it registers itself here.
using TransformFactory = std::unique_ptr<Transform> (*)(GameObject&);
void SetRectTransformFactory(TransformFactory factory);

}  // namespace eng

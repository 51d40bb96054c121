#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/ComponentStore.h"
#include "engine/core/Hooks.h"
#include "engine/core/MethodKey.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Fields;

// A piece of behaviour or data on a game object. Hooks run only while the object is active (and,
// for a Behaviour, enabled): Awake once when first active, OnEnable, Start once before the first
// update, the updates, OnDisable, OnDestroy.
class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    // Its object's transform, held here too: the game's ticks and the physics sync read it for
    // objects whose GameObject has gone cold, and a load through it would miss for nothing.
    Transform& transform() const { return *transform_; }
    const std::string& name() const;

    // Reads the component's own fields from a template; references resolve after the copy is built.
    virtual void ReadFields(const Fields&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void FixedUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // True while the hooks run: the object is active in the hierarchy and the component enabled.
    bool isActiveAndEnabled() const;
    virtual bool enabledSelf() const { return true; }
    // Whether its class overrides the contact hook (a component not made by MakeComponent: yes).
    bool Overrides(ContactHook hook) const { return (contactHooks_ & ContactHookOf(hook)) != 0; }

    // Components made by MakeComponent come from their class's store; any other `new` of one is
    // a plain heap block. Each block remembers which it is, so `delete` needs no type.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, ComponentStore& store);
    static void operator delete(void* component);
    static void operator delete(void* component, ComponentStore& store);  // a constructor threw

  protected:
    // Null only for a component not yet attached to an object.
    GameObject* owner() const { return gameObject_; }

  private:
    friend class World;
    friend class GameObject;
    template <class T, class... A>
    friend std::unique_ptr<T> MakeComponent(A&&... args);

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, which it keeps for its whole life
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool pendingStart_ = false;
    // Made without its class known (not through MakeComponent), it takes part in every pass.
    HookSet hooks_ = kAllHooks;
    ContactHookSet contactHooks_ = kAllContactHooks;
    std::array<int, kFramePassCount> passIndex_{-1, -1, -1, -1};  // position in each pass's list
};

// Makes a component that the world calls only in the passes whose hooks its class overrides, in
// its class's store. GameObject::AddComponent<T> and the component registry make theirs this way.
template <class T, class... A>
std::unique_ptr<T> MakeComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    std::unique_ptr<T> component(new (ComponentStore::For<T>()) T(std::forward<A>(args)...));
    component->hooks_ = HooksOf<T>();
    component->contactHooks_ = ContactHooksOf<T>();
    return component;
}

// A component that can be switched off, and that can schedule delayed calls and step routines.
class Behaviour : public Component {
  public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool enabledSelf() const override { return enabled_; }

    // Delayed calls run on frame time, also while the object is inactive or back in a pool.
    template <class T>
    void Invoke(void (T::*method)(), float seconds) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        AddInvoke(MethodKey::Of(method), seconds, &CallMethod<T>);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeKey(MethodKey::Of(method));
    }
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKey(MethodKey::Of(method));
    }
    bool IsInvoking() const;

    // Runs the routine's first segment at once; it stops with this host's object.
    RoutineHandle StartRoutine(Routine routine);
    // For a host that runs routines of other objects (a shared host that outlives them): the
    // routine also ends once `owner` (a game object or component) is destroyed. The scheduler
    // looks each frame, before any resume, so the routine never runs into a freed owner; its
    // coroutine frame, with the locals in it, is destroyed then, after the owner.
    RoutineHandle StartRoutine(Routine routine, const Object& owner);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

  private:
    friend class Scheduler;

    RoutineHandle StartOwnedRoutine(Routine routine, const Object* owner);
    // A delayed call is its key and this, so scheduling one allocates nothing.
    template <class T>
    static void CallMethod(Behaviour& self, const MethodKey& key) {
        (static_cast<T&>(self).*key.As<void (T::*)()>())();
    }
    void AddInvoke(MethodKey key, float seconds, void (*call)(Behaviour&, const MethodKey&));
    void CancelInvokeKey(MethodKey key);
    bool IsInvokingKey(MethodKey key) const;

    bool enabled_ = true;
    // Where the scheduler lists what this has scheduled, or none: a behaviour with nothing
    // scheduled (most, as they go in and out of pools) is cancelled and stopped without a lookup.
    std::uint32_t scheduleRecord_ = ~std::uint32_t{0};
};

}  // namespace eng

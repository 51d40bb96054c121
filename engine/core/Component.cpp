/*
 * Puts a header in front of each component's block that records which store it came from, so that
 * deletion can send the block back without knowing the class. The rest ties a component to its
 * object and world: a behaviour keeps only its enabled flag here and passes delayed calls and
 * routines to its world's scheduler. Those calls go through the game object, so the behaviour must
 * be attached first.
 */
#include "engine/core/Component.h"

#include <new>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

namespace eng {

Component::~Component() = default;

namespace {
using StoreSlot = ComponentStore*;  // written at the start of every block, null for a heap block

// Returns the address just past the header. With a kHeader of 16, a block at 0x1000 gives a
// component at 0x1010.
void* ComponentIn(void* block, ComponentStore* store) {
    *static_cast<StoreSlot*>(block) = store;
    return static_cast<std::byte*>(block) + ComponentStore::kHeader;
}
}  // namespace

void* Component::operator new(std::size_t size) {
    return ComponentIn(::operator new(ComponentStore::kHeader + size), nullptr);
}

void* Component::operator new(std::size_t size, ComponentStore& store) {
    // A class whose store was made for a smaller one would overrun its block.
    ENG_ASSERT(ComponentStore::kHeader + size <= store.blockSize());
    return ComponentIn(store.Allocate(), &store);
}

void Component::operator delete(void* component) {
    if (!component) return;
    // The virtual destructor makes `delete` pass the address of the whole object, so stepping back
    // by kHeader lands on the block's start.
    void* block = static_cast<std::byte*>(component) - ComponentStore::kHeader;
    if (ComponentStore* store = *static_cast<StoreSlot*>(block))
        store->Release(block);
    else
        ::operator delete(block);
}

// The header was written before the constructor ran, so the ordinary delete already finds the
// store.
void Component::operator delete(void* component, ComponentStore& /*store*/) {
    operator delete(component);
}

const std::string& Component::name() const {
    return gameObject_->name();
}

bool Component::isActiveAndEnabled() const {
    return gameObject_ && gameObject_->activeInHierarchy() && enabledSelf();
}

// A behaviour never attached has no world to reach.
Behaviour::~Behaviour() {
    if (GameObject* o = owner()) o->world().scheduler().Forget(this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the world is told, so isActiveAndEnabled() already gives the new answer during
    // that call.
    enabled_ = value;
    if (owner()) owner()->world().OnBehaviourEnabledChanged(*this);
}

// The due time is absolute: 0.75 seconds asked for at 12.5 is due at 13.25.
void Behaviour::AddInvoke(MethodKey key, float seconds, void (*call)(Behaviour&, const MethodKey&)) {
    gameObject().world().scheduler().AddInvoke(this, key, Time::timeAsDouble() + seconds, call);
}

void Behaviour::CancelInvokeKey(MethodKey key) {
    gameObject().world().scheduler().CancelInvokes(this, &key);
}

void Behaviour::CancelInvoke() {
    gameObject().world().scheduler().CancelInvokes(this, nullptr);
}

bool Behaviour::IsInvokingKey(MethodKey key) const {
    return gameObject().world().scheduler().IsInvoking(this, &key);
}

bool Behaviour::IsInvoking() const {
    return gameObject().world().scheduler().IsInvoking(this, nullptr);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return StartOwnedRoutine(std::move(routine), nullptr);
}

RoutineHandle Behaviour::StartRoutine(Routine routine, const Object& owner) {
    return StartOwnedRoutine(std::move(routine), &owner);
}

// Refused on an inactive object: the caller gets an empty handle and the routine is destroyed on
// return. AddInvoke makes no such check.
RoutineHandle Behaviour::StartOwnedRoutine(Routine routine, const Object* owner) {
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("routine not started: \"" + name() + "\" is inactive");
        return {};
    }
    return gameObject().world().scheduler().StartRoutine(this, std::move(routine), owner);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    gameObject().world().scheduler().StopRoutine(this, handle);
}

void Behaviour::StopAllRoutines() {
    gameObject().world().scheduler().StopRoutines(this);
}

}  // namespace eng

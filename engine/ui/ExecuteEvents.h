#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

namespace eng {

// Delivery of one UI event to the components of an object that implement its interface. Handlers
// may deactivate, destroy or reparent anything, so each component is checked just before its call.
namespace ui_events {

template <class I>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The object itself or the nearest one above it with a live handler of I; null when none.
template <class I>
GameObject* FindHandlerObject(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        if (HasHandler<I>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Calls every live handler of I on the object, in component order; false when there was none.
template <class I, class F>
bool Execute(GameObject* target, F&& call) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Weak<Component>> handlers;
    for (const auto& c : target->components()) {
        if (dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    }
    bool any = false;
    for (const Weak<Component>& weak : handlers) {
        Component* c = weak.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        any = true;
        I* handler = dynamic_cast<I*>(c);
        Guarded("UI event handler", c->name(), [&] { call(*handler); });
    }
    return any;
}

// Delivers to the nearest handler object at or above `from`; returns that object (null when
// there was none, or when the handlers destroyed it).
template <class I, class F>
Weak<GameObject> ExecuteHierarchy(GameObject* from, F&& call) {
    Weak<GameObject> target = FindHandlerObject<I>(from);
    if (target) Execute<I>(target.Get(), std::forward<F>(call));
    return target;
}

}  // namespace ui_events

}  // namespace eng

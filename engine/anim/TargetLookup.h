#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {

// The component an animation shows itself through: the one already known (a template may name
// it), else one on the object, else the first among its children, kept for the next call.
template <class T>
T* FindOnObjectOrChildren(const GameObject& object, Weak<T>& known) {
    if (!known) {
        T* own = object.GetComponent<T>();
        known = own ? own : object.GetComponentInChildren<T>(true);
    }
    return known.Get();
}

}  // namespace eng

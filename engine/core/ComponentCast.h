#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace eng {

// What dynamic_cast<T*> gives for a component, with the answer remembered for each class: whether
// a class is a T never changes, and the walks over many components (the UI draw, a pool's spawn
// and despawn hooks, GetComponent in contact handlers) would otherwise compare type names along
// the class chain of every component that is not one.
template <class T, class C>
requires std::is_same_v<std::remove_const_t<C>, Component>
auto ComponentCast(C* component) -> std::conditional_t<std::is_const_v<C>, const T*, T*> {
    using Result = std::conditional_t<std::is_const_v<C>, const T*, T*>;
    if (!component) return nullptr;
    // The classes seen last, by the address of their type_info object. Two classes that share a
    // slot take turns in it (each turn pays for one cast); a class with two type_info objects (one
    // per shared library, say) gets the same answer twice. Components live on the main thread.
    struct Known {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    static std::array<Known, 64> known;
    const std::type_info* type = &typeid(*component);
    const auto address = reinterpret_cast<std::uintptr_t>(type);
    Known& slot = known[((address >> 3) ^ (address >> 9)) % known.size()];
    if (slot.type != type) slot = {type, dynamic_cast<Result>(component) != nullptr};
    if (!slot.isT) return nullptr;
    // A component class derives from Component alone, so the cast down needs no search; an
    // interface beside it (IPoolable) still takes the cast across.
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<Result>(component);
    } else {
        return dynamic_cast<Result>(component);
    }
}

}  // namespace eng

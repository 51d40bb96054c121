#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace eng {

// What dynamic_cast<T*> gives, with the answer remembered for each class of object: whether a
// class is a T never changes, and the lookups that run all frame long (a component among an
// object's, the UI draw's graphics and groups, a pool's hooks, an application's modules) would
// otherwise compare type names along the class chain of every object that is not one.
template <class T, class Base>
requires std::is_polymorphic_v<Base>
auto CachedCast(Base* object) -> std::conditional_t<std::is_const_v<Base>, const T*, T*> {
    using Result = std::conditional_t<std::is_const_v<Base>, const T*, T*>;
    if (!object) return nullptr;
    // The classes seen last, by the address of their type_info object. Two classes that share a
    // slot take turns in it (each turn pays for one cast); a class with two type_info objects (one
    // per shared library, say) gets the same answer twice. Lookups run on the main thread.
    struct Known {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    static std::array<Known, 64> known;
    const std::type_info* type = &typeid(*object);
    const auto address = reinterpret_cast<std::uintptr_t>(type);
    Known& slot = known[((address >> 3) ^ (address >> 9)) % known.size()];
    if (slot.type != type) slot = {type, dynamic_cast<Result>(object) != nullptr};
    if (!slot.isT) return nullptr;
    // Down from the base the cast needs no search; to an interface beside it (IPoolable beside
    // Component) it still takes the cast across.
    if constexpr (std::is_base_of_v<std::remove_const_t<Base>, T>) {
        return static_cast<Result>(object);
    } else {
        return dynamic_cast<Result>(object);
    }
}

}  // namespace eng

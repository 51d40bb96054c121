#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace eng {

class Component;
class Collider2D;
struct Collision2D;

// The per-frame passes of the world. Each keeps its own list, holding only the components whose
// class overrides the pass's hook: a collider or a sprite beside a behaviour costs no call a frame.
enum class FramePass : std::uint8_t { FixedUpdate, Update, LateUpdate, Focus };
inline constexpr std::size_t kFramePassCount = 4;

// The hooks a component class overrides, one bit per pass plus one for Start.
using HookSet = std::uint8_t;
constexpr HookSet HookOf(FramePass pass) {
    return static_cast<HookSet>(1u << static_cast<unsigned>(pass));
}
inline constexpr HookSet kStartHook = 1u << kFramePassCount;
inline constexpr HookSet kAllHooks = (1u << (kFramePassCount + 1)) - 1;

// The contact hooks, which the physics module calls only on the components whose class
// overrides them: a sprite or a collider beside the one handler of an object costs no call.
enum class ContactHook : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
inline constexpr std::size_t kContactHookCount = 4;
using ContactHookSet = std::uint8_t;
constexpr ContactHookSet ContactHookOf(ContactHook hook) {
    return static_cast<ContactHookSet>(1u << static_cast<unsigned>(hook));
}
inline constexpr ContactHookSet kAllContactHooks = 0xF;

namespace detail {

// The class that declares the hook a member pointer names. The parameter list is fixed, so an
// overload of the hook's name that is not the hook is never picked.
template <class... P>
struct HookOfSignature {
    template <class C>
    static C* DeclaredIn(void (C::*)(P...));
};

// True when the hook T sees is Component's own empty one. A hook that cannot be named from here
// (private in T, say) reads as overridden: that only costs a call.
template <class T>
concept LeavesStart = requires {
    { HookOfSignature<>::DeclaredIn(&T::Start) } -> std::same_as<Component*>;
};
template <class T>
concept LeavesFixedUpdate = requires {
    { HookOfSignature<float>::DeclaredIn(&T::FixedUpdate) } -> std::same_as<Component*>;
};
template <class T>
concept LeavesUpdate = requires {
    { HookOfSignature<float>::DeclaredIn(&T::Update) } -> std::same_as<Component*>;
};
template <class T>
concept LeavesLateUpdate = requires {
    { HookOfSignature<float>::DeclaredIn(&T::LateUpdate) } -> std::same_as<Component*>;
};
template <class T>
concept LeavesFocus = requires {
    { HookOfSignature<bool>::DeclaredIn(&T::OnApplicationFocus) } -> std::same_as<Component*>;
};

template <class T>
concept LeavesTriggerEnter = requires {
    { HookOfSignature<Collider2D&>::DeclaredIn(&T::OnTriggerEnter2D) } -> std::same_as<Component*>;
};
template <class T>
concept LeavesTriggerExit = requires {
    { HookOfSignature<Collider2D&>::DeclaredIn(&T::OnTriggerExit2D) } -> std::same_as<Component*>;
};
template <class T>
concept LeavesCollisionEnter = requires {
    { HookOfSignature<const Collision2D&>::DeclaredIn(&T::OnCollisionEnter2D) } -> std::same_as<Component*>;
};
template <class T>
concept LeavesCollisionExit = requires {
    { HookOfSignature<const Collision2D&>::DeclaredIn(&T::OnCollisionExit2D) } -> std::same_as<Component*>;
};

}  // namespace detail

// Found at compile time, from the class itself and its bases.
template <class T>
constexpr HookSet HooksOf() {
    HookSet set = 0;
    if (!detail::LeavesStart<T>) set |= kStartHook;
    if (!detail::LeavesFixedUpdate<T>) set |= HookOf(FramePass::FixedUpdate);
    if (!detail::LeavesUpdate<T>) set |= HookOf(FramePass::Update);
    if (!detail::LeavesLateUpdate<T>) set |= HookOf(FramePass::LateUpdate);
    if (!detail::LeavesFocus<T>) set |= HookOf(FramePass::Focus);
    return set;
}

template <class T>
constexpr ContactHookSet ContactHooksOf() {
    ContactHookSet set = 0;
    if (!detail::LeavesTriggerEnter<T>) set |= ContactHookOf(ContactHook::TriggerEnter);
    if (!detail::LeavesTriggerExit<T>) set |= ContactHookOf(ContactHook::TriggerExit);
    if (!detail::LeavesCollisionEnter<T>) set |= ContactHookOf(ContactHook::CollisionEnter);
    if (!detail::LeavesCollisionExit<T>) set |= ContactHookOf(ContactHook::CollisionExit);
    return set;
}

}  // namespace eng

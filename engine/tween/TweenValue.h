#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace eng {

inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Tweens a value from what `get` gives when the tween starts (after its delay) to `to`. `owner`
// is the object whose destruction ends the tween; `target` with `kind` is what a newer tween
// replaces. Null handle (logged) without a tween manager.
template <class V>
TweenHandle TweenValue(const void* target, const Object& owner, TweenKind kind, std::function<V()> get,
                       std::function<void(V)> set, V to, float duration) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) return {};
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->kind = kind;
    state->life = owner.LifeToken();
    state->duration = duration;
    auto from = std::make_shared<V>(get());
    state->onStart = [from, get] { *from = get(); };
    state->apply = [from, set, to](float t) { set(LerpUnclamped(*from, to, t)); };
    return manager->Add(std::move(state));
}

}  // namespace eng

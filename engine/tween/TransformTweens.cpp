/*
 * Starts Vec3 tweens on a transform by binding a getter and setter pair of Transform to
 * TweenValue. The transform's own address is the target, so killing these tweens by target takes
 * that address, not the game object's. The kinds differ, so a MoveTo does not replace a running
 * LocalMoveTo.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenValue.h"

namespace eng {

namespace {
template <class Get, class Set>
TweenHandle TweenVec3(Transform& t, TweenKind kind, Get get, Set set, Vec3 to, float duration) {
    // The lambdas hold the transform by reference; with its game object as owner, the manager's
    // pass drops the tween once that object's life has ended.
    return TweenValue<Vec3>(
        &t, t.gameObject(), kind, [&t, get] { return (t.*get)(); }, [&t, set](Vec3 v) { (t.*set)(v); }, to,
        duration);
}
}  // namespace

TweenHandle MoveTo(Transform& transform, Vec3 to, float duration) {
    return TweenVec3(transform, TweenKind::Position, &Transform::position, &Transform::SetPosition, to,
                     duration);
}

TweenHandle LocalMoveTo(Transform& transform, Vec3 to, float duration) {
    return TweenVec3(transform, TweenKind::LocalPosition, &Transform::localPosition,
                     &Transform::SetLocalPosition, to, duration);
}

TweenHandle ScaleTo(Transform& transform, Vec3 to, float duration) {
    return TweenVec3(transform, TweenKind::Scale, &Transform::localScale, &Transform::SetLocalScale, to,
                     duration);
}

TweenHandle RotateTo(Transform& transform, Vec3 eulerTo, float duration) {
    // Each angle is interpolated as a plain number, without seeking the shorter way: 350 to 10
    // passes through 180.
    return TweenVec3(transform, TweenKind::Rotation, &Transform::localEulerAngles,
                     &Transform::SetLocalEulerAngles, eulerTo, duration);
}

}  // namespace eng

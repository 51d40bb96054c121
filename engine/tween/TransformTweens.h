#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class Transform;

// Tweens of a transform, from its value when the tween starts to `to`. Rotation is the local
// Euler angles (degrees). Each kind replaces a running tween of the same kind on the transform.
TweenHandle MoveTo(Transform& transform, Vec3 to, float duration);
TweenHandle LocalMoveTo(Transform& transform, Vec3 to, float duration);
TweenHandle ScaleTo(Transform& transform, Vec3 to, float duration);
TweenHandle RotateTo(Transform& transform, Vec3 eulerTo, float duration);

}  // namespace eng

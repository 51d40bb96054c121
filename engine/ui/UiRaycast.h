#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

class Canvas;
class Graphic;
class GameObject;
class RectTransform;

// The top raycast target at a screen point over every active canvas (the highest sort order
// first, then the last drawn): a graphic with raycastTarget on, inside its rectangle, not cut off
// by a RectMask and not under a canvas group that lets raycasts through. Null when none.
Graphic* RaycastTop(Vec2 screenPoint);
Graphic* RaycastCanvas(const Canvas& canvas, Vec2 screenPoint);

// The map from a canvas's world space to screen pixels.
Affine2D WorldToScreen(const Canvas& canvas);
// A screen point in the rectangle's own space (pivot at the origin); false when the rectangle is
// on no canvas.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& worldPoint);
// A UI world point on the screen, through the canvas the rectangle is on.
bool WorldToScreenPoint(const RectTransform& onCanvas, Vec2 world, Vec2& screenPoint);
// The centre of the rectangle on the screen.
bool RectCenterOnScreen(const RectTransform& rect, Vec2& screenPoint);
// Whether the screen point lies inside the rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);

}  // namespace eng

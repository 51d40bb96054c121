/*
 * Finds the graphic under a screen point and converts points between screen, world and rectangle
 * space. A raycast goes through the canvases from the top one down, turns the point into world
 * space once per canvas and walks the object tree in reverse drawing order, so the first hit is
 * the one seen on top. The conversion helpers report failure through their result when the
 * rectangle has no active canvas.
 */
#include "engine/ui/UiRaycast.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

bool LocalPointOf(const Transform& t, Vec2 world, Vec2& local) {
    const Affine2D& m = t.LocalToWorld();
    // A zero determinant means the matrix has no inverse. Scaling both axes by 0.001 gives 1e-6
    // and passes, while a zero scale on either axis fails and leaves local unset.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing
    local = m.Inverse().Apply(world);
    return true;
}

// Children are tried last to first and before the object's own graphic, since they are drawn over
// it. The walk goes on below a group that blocks nothing, because a nested group with
// ignoreParentGroups can set blocks to true again for its own subtree.
Graphic* Walk(const Transform& t, Vec2 world, bool blocks) {
    const GameObject& object = t.gameObject();
    if (!object.activeSelf()) return nullptr;
    // One pass over the components: masks, groups and the graphic that may take the hit.
    bool masked = false;
    Graphic* graphic = nullptr;
    for (const auto& c : object.components()) {
        Component* component = c.get();
        if (auto* g = dynamic_cast<Graphic*>(component)) {
            if (!graphic && g->enabled() && g->raycastTarget()) graphic = g;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            if (group->enabled())
                blocks =
                    group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
        } else if (auto* mask = dynamic_cast<RectMask*>(component)) {
            masked = masked || mask->enabled();
        }
    }
    const RectTransform* rect = AsRect(t);
    Vec2 local;
    bool inside = false;
    // The matrix inversion is done only when a mask or a possible hit needs the answer.
    if (rect && (masked || (graphic && blocks)))
        inside = LocalPointOf(t, world, local) && rect->rect().Contains(local);
    // A point outside an enabled mask rules out the whole subtree, not just this object.
    if (masked && !inside) return nullptr;
    const auto& children = t.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Graphic* hit = Walk(**it, world, blocks)) return hit;
    }
    return blocks && inside && graphic && graphic->HitsLocalPoint(local) ? graphic : nullptr;
}

const Canvas* CanvasOf(const RectTransform& rect) {
    const Canvas* canvas = rect.canvas();
    return canvas && canvas->isActiveAndEnabled() ? canvas : nullptr;
}

}  // namespace

Graphic* RaycastCanvas(const Canvas& canvas, Vec2 screenPoint) {
    if (!canvas.isActiveAndEnabled()) return nullptr;
    return Walk(canvas.transform(), canvas.ScreenToWorldPoint(screenPoint), true);
}

Graphic* RaycastTop(Vec2 screenPoint) {
    std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (Graphic* hit = RaycastCanvas(**it, screenPoint)) return hit;
    }
    return nullptr;
}

// Goes from world to canvas space, then scales and moves the origin to the screen's centre. With a
// scale factor of 2 on a 1920 x 1080 screen, canvas point (100, 50) lands on (2 * 100 + 960, 2 *
// 50 + 540) = (1160, 640).
Affine2D WorldToScreen(const Canvas& canvas) {
    float s = canvas.scaleFactor();
    Vec2 half = canvas.screenSize() * 0.5f;
    Affine2D toScreen{s, 0, 0, s, half.x, half.y};
    return toScreen * canvas.transform().LocalToWorld().Inverse();
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& worldPoint) {
    const Canvas* canvas = CanvasOf(rect);
    if (!canvas) return false;
    worldPoint = canvas->ScreenToWorldPoint(screenPoint);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint) {
    Vec2 world;
    return ScreenPointToWorldPointInRectangle(rect, screenPoint, world) &&
           LocalPointOf(rect, world, localPoint);
}

bool WorldToScreenPoint(const RectTransform& onCanvas, Vec2 world, Vec2& screenPoint) {
    const Canvas* canvas = CanvasOf(onCanvas);
    if (!canvas) return false;
    screenPoint = canvas->WorldToScreenPoint(world);
    return true;
}

bool RectCenterOnScreen(const RectTransform& rect, Vec2& screenPoint) {
    return WorldToScreenPoint(rect, rect.TransformPoint(rect.rect().center()), screenPoint);
}

// Also false when the rectangle has no active canvas or is scaled to nothing.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

}  // namespace eng

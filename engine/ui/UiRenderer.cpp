/*
 * Draws the active canvases as a pass of the current renderer. Input joins the pass to the
 * renderer, and Draw then walks each canvas's object tree, carrying the group alpha down and
 * clipping below masks.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace eng {

namespace {

// Clips are upright boxes, so a rotated rectangle gets the box around its four corners: a 100 x
// 100 square turned by 45 degrees clips to about 141 x 141.
Rect ScreenBounds(const RectTransform& rect, const Affine2D& worldToScreen) {
    auto corners = rect.GetWorldCorners();
    Vec2 lo = worldToScreen.Apply(corners[0]), hi = lo;
    for (const Vec2& c : corners) {
        Vec2 p = worldToScreen.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void DrawTree(const Transform& t, const Affine2D& worldToScreen, float alpha, int order, DrawList& list) {
    const GameObject& object = t.gameObject();
    if (!object.activeSelf()) return;
    bool masked = false;
    // Groups and masks are gathered before anything is drawn, so their place among the components
    // doesn't matter. Nested alphas multiply: 0.5 inside 0.5 gives 0.25.
    for (const auto& c : object.components()) {
        if (auto* group = CachedCast<CanvasGroup>(c.get())) {
            if (group->enabled())
                alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        } else if (auto* mask = CachedCast<RectMask>(c.get())) {
            masked = masked || mask->enabled();
        }
    }
    if (alpha <= 0) return;
    Affine2D toScreen = worldToScreen * t.LocalToWorld();
    for (const auto& c : object.components()) {
        auto* g = CachedCast<Graphic>(c.get());
        if (!g || !g->enabled()) continue;
        list.SetSource(g, 0, order);
        g->Draw(list, toScreen, alpha);
    }
    const RectTransform* rect = AsRect(t);
    bool clips = masked && rect;
    // Pushed after the object's own graphics, so the mask cuts only its children. Every push needs
    // the matching PopClip below, or the clip would reach later siblings.
    if (clips) list.PushClip(ScreenBounds(*rect, worldToScreen));
    for (const Transform* child : t.children())
        DrawTree(*child, worldToScreen, alpha, order, list);
    if (clips) list.PopClip();
}

}  // namespace

void UiRenderer::Input() {
    Renderer* renderer = Renderer::Current();
    // Comparing with joined_ adds the pass once per renderer, not on every call.
    if (renderer && renderer != joined_) {
        renderer->AddPass(*this, kPassOrder);
        joined_ = renderer;
    }
}

void UiRenderer::Draw(DrawList& list) {
    Canvas::ForceUpdateCanvases();
    for (const Canvas* canvas : Canvas::ActiveCanvases())
        DrawCanvas(*canvas, list);
}

void UiRenderer::DrawCanvas(const Canvas& canvas, DrawList& list) {
    if (!canvas.isActiveAndEnabled()) return;
    DrawTree(canvas.transform(), WorldToScreen(canvas), 1.0f, canvas.sortOrder(), list);
}

}  // namespace eng

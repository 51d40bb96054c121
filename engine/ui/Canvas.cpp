/*
 * Fits a root canvas's rectangle to the screen or to its camera's view, and converts points
 * between screen pixels and UI world space. Refresh gathers the screen size, scale factor, units
 * per pixel and centre, and goes on to the rect only when one of them differs from the last
 * layout. Enabling a canvas adds it to a list shared by all canvases and forces a layout;
 * disabling removes it. A change to the scaler reaches the rect through Refresh as well.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/system/Log.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

void Canvas::SetCamera(Camera* camera) {
    camera_ = camera;
    Refresh();
}

RectTransform* Canvas::rectTransform() const {
    return AsRect(transform());
}

void Canvas::Refresh() {
    screen_ = {static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight())};
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen_) : 1.0f;
    Vec2 center = screen_ * 0.5f;
    float unitsPerPixel = 1;
    if (const Camera* cam = camera_.Get(); cam && screen_.y > 0) {
        center = cam->transform().position().xy();
        // World units per screen pixel: an orthographicSize of 5 on a screen 1000 pixels high
        // gives 2 * 5 / 1000 = 0.01.
        unitsPerPixel = 2 * cam->orthographicSize() / screen_.y;
    }
    if (screen_ == laidOutScreen_ && scaleFactor_ == laidOutScale_ && unitsPerPixel == laidOutUnits_ &&
        center == laidOutCenter_)
        return;
    laidOutScreen_ = screen_;
    laidOutScale_ = scaleFactor_;
    laidOutUnits_ = unitsPerPixel;
    laidOutCenter_ = center;
    RectTransform* rect = rectTransform();
    if (!rect || rect->parent()) return;  // only a root canvas owns the screen
    float scale = scaleFactor_ * unitsPerPixel;
    rect->SetLocalScale({scale, scale, 1});
    rect->SetLocalEulerAngles({});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchors({0, 0}, {0, 0});
    // The size is in canvas units: 1440 pixels at a factor of 2 make 720 units, which the local
    // scale set above multiplies back up.
    rect->SetSizeDelta(screen_ / scaleFactor_);
    rect->SetAnchoredPosition(center);
}

Vec2 Canvas::ScreenToWorldPoint(Vec2 screen) const {
    // The pivot is central, so local points count from the screen's centre: on a 1000 pixel wide
    // screen at factor 2, x = 700 becomes (700 - 500) / 2 = 100.
    Vec2 local = (screen - screen_ * 0.5f) / scaleFactor_;
    return transform().TransformPoint(local);
}

Vec2 Canvas::WorldToScreenPoint(Vec2 world) const {
    Vec2 local = transform().InverseTransformPoint(world);
    return local * scaleFactor_ + screen_ * 0.5f;
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry()) {
        if (!c->transform().parent()) out.push_back(c);
    }
    // OnEnable appends to the registry, so canvases of equal order stay in the order they were
    // enabled.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder_ < b->sortOrder_; });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : ActiveCanvases())
        c->Refresh();
}

void Canvas::ReadFields(const Fields& fields) {
    fields.Get("sortOrder", sortOrder_);
    fields.Ref("camera", camera_);
}

void Canvas::OnEnable() {
    if (!rectTransform()) Log::Warning("Canvas \"" + name() + "\" has no rect: its object needs a \"rect\"");
    Registry().push_back(this);
    // No real screen has this size, so the Refresh below cannot take its early return even if
    // nothing changed while disabled.
    laidOutScreen_ = {-1, -1};
    Refresh();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    referenceResolution_ = resolution;
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Clamp01(match);
    RefreshCanvas();
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    float logWidth = std::log2(screen.x / referenceResolution_.x);
    float logHeight = std::log2(screen.y / referenceResolution_.y);
    // Blending logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5 at
    // match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(Lerp(logWidth, logHeight, match_));
}

void CanvasScaler::RefreshCanvas() {
    if (!owner()) return;
    if (auto* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled())
        canvas->Refresh();
}

void CanvasScaler::ReadFields(const Fields& fields) {
    fields.Get("referenceResolution", referenceResolution_);
    fields.Get("matchWidthOrHeight", match_);
    match_ = Clamp01(match_);
}

}  // namespace eng

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera;
class RectTransform;

// The root of a UI tree, drawn over the world in screen space. Its rectangle covers the screen in
// canvas units (screen pixels divided by the scale factor of a CanvasScaler on the same object).
// Without a camera, UI world space is screen pixels (origin lower-left, y up). With a UI camera,
// the canvas sits in front of it and fills its view, so the camera's WorldToScreenPoint and the
// canvas agree on every UI point. Canvases draw and take hits by sortOrder, the higher on top.
class Canvas final : public Behaviour {
  public:
    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    float scaleFactor() const { return scaleFactor_; }

    Camera* camera() const { return camera_.Get(); }
    void SetCamera(Camera* camera);

    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 screenSize() const { return screen_; }

    // Re-reads the screen size and the scaler; lays the tree out again only when they changed.
    void Refresh();
    RectTransform* rectTransform() const;

    // Enabled root canvases, lowest sortOrder first (stable for equal orders).
    static std::vector<Canvas*> ActiveCanvases();
    // Refreshes every enabled canvas (the UI module does this once per frame).
    static void ForceUpdateCanvases();

    void ReadFields(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int sortOrder_ = 0;
    float scaleFactor_ = 1;
    Vec2 screen_{};
    Weak<Camera> camera_;
    // What the last layout was made for.
    Vec2 laidOutScreen_{-1, -1};
    float laidOutScale_ = -1;
    float laidOutUnits_ = -1;
    Vec2 laidOutCenter_{};
};

// Scales a canvas so that a layout made for referenceResolution fits the screen: by width
// (match 0), by height (match 1) or in between (on a logarithmic scale).
class CanvasScaler final : public Behaviour {
  public:
    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    float ScaleFactorFor(Vec2 screen) const;

    void ReadFields(const Fields& fields) override;

  private:
    void RefreshCanvas();

    Vec2 referenceResolution_{720, 1280};
    float match_ = 0;
};

}  // namespace eng

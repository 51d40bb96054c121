#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// An orthographic camera looking down the z axis from its transform's position; it ignores the
// transform's rotation and scale. Screen points are in pixels of the logical screen
// (Device::ScreenWidth() x ScreenHeight(), origin at the lower-left corner, y up); their z is the
// distance in front of the camera, as world z minus the camera's z.
class Camera : public Behaviour {
  public:
    ~Camera() override;

    // The enabled camera on an active object tagged "MainCamera", else the first such camera
    // enabled; null when there is none. It draws the world's sprites.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }  // half the view's height
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    // Width over height of the screen.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // The world rectangle in view.
    Rect ViewRect() const;

    void ReadFields(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthographicSize_ = 5;
    Color backgroundColor_{0.1f, 0.1f, 0.12f, 1};
};

}  // namespace eng

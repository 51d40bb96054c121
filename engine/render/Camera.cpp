/*
 * Converts points between world, viewport and screen space for an orthographic view, and keeps the
 * list of enabled cameras that main() picks from. Viewport coordinates run from 0 to 1 across the
 * view rectangle, and conversions between world and screen pass through them. The z of viewport
 * and screen points is a distance from the camera, which ViewportToWorldPoint turns back into a
 * world z. Cameras join the list in OnEnable and leave it in OnDisable or the destructor.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/system/Device.h"

namespace eng {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> list;
    return list;
}

// The conversions' steps, each given what it reads of the camera and the screen, so that a
// conversion through several of them reads those once (damage numbers ask for screen points by the
// thousand a second, and the camera's position is a walk up its transforms).
float AspectOf(int pixelWidth, int pixelHeight) {
    return static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
}

// The height is fixed by the size and the width follows the aspect: size 5 on 720 x 1280 gives a
// view 5.625 wide and 10 high, centred on the position.
Rect ViewAt(Vec3 position, float orthographicSize, int pixelWidth, int pixelHeight) {
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * AspectOf(pixelWidth, pixelHeight);
    return {position.x - halfW, position.y - halfH, 2 * halfW, 2 * halfH};
}

Vec3 ViewportOf(Vec3 world, const Rect& view, float cameraZ) {
    const float z = world.z - cameraZ;
    // An empty view cannot be divided by, so every point lands in its centre.
    if (view.width <= 0 || view.height <= 0) return {0.5f, 0.5f, z};
    return {(world.x - view.x) / view.width, (world.y - view.y) / view.height, z};
}

Vec3 ScreenOf(Vec3 viewport, int pixelWidth, int pixelHeight) {
    return {viewport.x * static_cast<float>(pixelWidth), viewport.y * static_cast<float>(pixelHeight),
            viewport.z};
}

}  // namespace

Camera::~Camera() {
    std::erase(EnabledCameras(), this);
}

Camera* Camera::main() {
    const auto& cameras = EnabledCameras();
    for (Camera* c : cameras) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

int Camera::pixelWidth() const {
    // At least 1, so that the aspect and ScreenToViewportPoint never divide by zero.
    return std::max(1, Device::ScreenWidth());
}

int Camera::pixelHeight() const {
    return std::max(1, Device::ScreenHeight());
}

float Camera::aspect() const {
    return AspectOf(pixelWidth(), pixelHeight());
}

Rect Camera::ViewRect() const {
    return ViewAt(transform().position(), orthographicSize_, pixelWidth(), pixelHeight());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 p = transform().position();
    return ViewportOf(world, ViewAt(p, orthographicSize_, pixelWidth(), pixelHeight()), p.z);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Rect view = ViewRect();
    return {view.x + viewport.x * view.width, view.y + viewport.y * view.height,
            transform().position().z + viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return ScreenOf(viewport, pixelWidth(), pixelHeight());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 p = transform().position();
    const int width = pixelWidth(), height = pixelHeight();
    // With the camera at the origin, size 5 and a 720 x 1280 screen, world (0, 2.5) becomes
    // viewport (0.5, 0.75) and screen (360, 960).
    return ScreenOf(ViewportOf(world, ViewAt(p, orthographicSize_, width, height), p.z), width, height);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::ReadFields(const Fields& fields) {
    fields.Get("orthographicSize", orthographicSize_);
    fields.Get("backgroundColor", backgroundColor_);
    bool enabled = true;
    if (fields.Get("enabled", enabled)) SetEnabled(enabled);
}

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    // A repeated call keeps the camera's place in the list. Disabling and enabling it again moves
    // it to the back, which can change what main() returns.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

}  // namespace eng

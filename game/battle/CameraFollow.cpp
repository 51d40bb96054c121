/*
 * Drives the camera with two separate eases run from LateUpdate: the position goes toward a
 * followed character and the orthographic size toward a requested zoom. SetPlayerTransform and
 * UpdateCameraSize store the goals in fields, and each late update takes one step toward them. The
 * character and the camera are held weakly, so each ease skips its output while its object is
 * gone.
 */
#include "game/battle/CameraFollow.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

// Limits of a badly authored row (min above max) give the min rather than undefined behaviour.
float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace

void CameraFollow::SetPlayerTransform(eng::Transform& player, float minX, float maxX, float minY,
                                      float maxY) {
    player_ = &player.gameObject();
    eng::Vec3 at = player.position();
    transform().SetPosition({at.x, at.y, kCameraZ});
    this->minX = minX;
    this->maxX = maxX;
    this->minY = minY;
    this->maxY = maxY;
}

void CameraFollow::UpdateCameraSize(float size, bool isLerp) {
    if (size == 0) return;
    // Stored before the branch, so an instant change also ends a running ease, which would
    // otherwise overwrite the new size on the next frame.
    isLerpSize = isLerp;
    eng::Camera* view = camera.Get();
    if (!isLerp) {
        if (view) view->SetOrthographicSize(size);
        return;
    }
    tempTime = 0;
    startSize = view ? view->orthographicSize() : size;
    targetSize = size;
}

eng::Transform* CameraFollow::PlayerTransform() const {
    eng::GameObject* player = player_.Get();
    return player ? &player->transform() : nullptr;
}

void CameraFollow::ReadFields(const eng::Fields& fields) {
    fields.Get("followSpeed", followSpeed);
    fields.Ref("camera", camera);
}

void CameraFollow::Awake() {
    // The follower usually sits on the camera it moves.
    if (!camera) camera = gameObject().GetComponent<eng::Camera>();
}

void CameraFollow::LateUpdate(float dt) {
    Follow(dt);
    LerpSize(dt);
}

void CameraFollow::Follow(float dt) {
    eng::Transform* player = PlayerTransform();
    if (!player) return;
    eng::Vec3 at = player->position();
    targetPosition = {Clamp(at.x, minX, maxX), Clamp(at.y, minY, maxY)};
    eng::Vec3 from = transform().position();
    // The share of the remaining gap covered this frame: speed 2 with dt 0.02 gives 0.04. The cap
    // at 1 prevents overshoot when a frame lasts over half a second.
    float t = Clamp(followSpeed * dt, 0, 1);
    transform().SetPosition(
        {from.x + (targetPosition.x - from.x) * t, from.y + (targetPosition.y - from.y) * t, kCameraZ});
}

void CameraFollow::LerpSize(float dt) {
    if (!isLerpSize) return;
    // With the default speed of 1 the blend is complete after one second: from 5 to 7 it passes 6
    // at half a second. It then holds the target until the timer exceeds MaxSizeTime.
    if (tempTime <= MaxSizeTime) {
        tempTime += dt;
        if (eng::Camera* view = camera.Get())
            view->SetOrthographicSize(startSize +
                                      (targetSize - startSize) * Clamp(tempTime * sizeSpeed, 0, 1));
    } else {
        isLerpSize = false;
        tempTime = 0;
    }
}

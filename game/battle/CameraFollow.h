#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/util/SceneSingleton.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

// The battle camera's follower: after every frame it eases the camera toward the followed
// character, held inside the level's limits, and eases the view size toward a new zoom. It runs
// on frame time, so the camera settles even while the battle is paused.
class CameraFollow : public SceneSingleton<CameraFollow> {
  public:
    static constexpr float kCameraZ = -10;

    // Follows the transform from now on; the camera jumps onto it at once.
    void SetPlayerTransform(eng::Transform& player, float minX, float maxX, float minY, float maxY);
    // A size of 0 means "keep the current size". Without lerp the size is set at once; with it the
    // change starts from the size the camera has now.
    void UpdateCameraSize(float size, bool isLerp);

    // The followed character's transform, or null.
    eng::Transform* PlayerTransform() const;

    void ReadFields(const eng::Fields& fields) override;
    void Awake() override;
    void LateUpdate(float dt) override;

    float followSpeed = 2;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    eng::Weak<eng::Camera> camera;
    eng::Vec2 targetPosition;

    bool isLerpSize = false;
    float startSize = 5;
    float targetSize = 5;
    float tempTime = 0;
    float MaxSizeTime = 2;
    float sizeSpeed = 1;

  private:
    void Follow(float dt);
    void LerpSize(float dt);

    eng::Weak<eng::GameObject> player_;
};

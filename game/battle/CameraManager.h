#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class CameraFollow;

// Sets the battle camera up for each run from the level's camera row and starts the zooms that
// wave entries ask for.
class CameraManager {
  public:
    static constexpr float kNoLimit = 10000;
    static constexpr float kDefaultSize = 5;

    static CameraManager& Instance();

    // Points the camera at the character, inside the level's limits, at the level's start size.
    // Nothing happens before the character exists.
    void Init();
    // Eases the view to the size of that zoom row; an unknown id changes nothing.
    void UpdateCameraSize(int sizeId);

    // The world point at the centre of the main camera's view (the origin without a camera).
    static eng::Vec2 Center();

    // The limits of the camera's centre for the current run.
    static inline float minX = -kNoLimit;
    static inline float maxX = kNoLimit;
    static inline float minY = -kNoLimit;
    static inline float maxY = kNoLimit;

  private:
    CameraFollow* Follower();

    eng::Weak<CameraFollow> cameraFollow_;
};

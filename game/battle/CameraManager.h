#pragma once

// Sets up the battle camera's follow limits and size for the level.
class CameraManager {
  public:
    static CameraManager& Instance();
    void Init();
};

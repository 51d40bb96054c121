#pragma once

#include "game/foundation/util/SceneSingleton.h"

// Hands out pooled projectiles and takes them back.
class ProjectileManager : public SceneSingleton<ProjectileManager> {
  public:
    // Returns every projectile still flying to its pool.
    void Init();
};

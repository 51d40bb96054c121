#pragma once

#include "game/foundation/util/SceneSingleton.h"

// Stand-in until the projectiles land: Init does nothing. It will hand out pooled projectiles and
// take them back.
class ProjectileManager : public SceneSingleton<ProjectileManager> {
  public:
    // Will return every projectile still flying to its pool.
    void Init();
};

#pragma once

#include "game/foundation/util/SceneSingleton.h"

// Tiles the map blocks around the character within the level's walk area.
class MapManager : public SceneSingleton<MapManager> {
  public:
    void Init();
    void Tick(float delta);
};

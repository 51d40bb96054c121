#pragma once

#include "engine/core/Component.h"

// One copy of a map's block template on the floor; it stands at (BlockX · block width,
// BlockY · block height).
class MapBlock : public eng::Behaviour {
  public:
    int BlockX = 0;
    int BlockY = 0;
};

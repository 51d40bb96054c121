#pragma once

#include "game/foundation/profile/ItemData.h"

// One level's progress. Stand-in until level progress lands: the fields only, not yet saved.
// Box states: 0 not earned, 1 earned and claimable, 2 claimed.
class GameLevelData : public ItemData {
  public:
    int Id = 0;
    int unlock = 0;
    int HasAwardLevel5 = 0;
    int HasAwardLevel10 = 0;
    int HasAwardPassLevel = 0;
    int MaxTime = 0;  // whole seconds

    bool Unlock() const { return unlock == 1; }
};

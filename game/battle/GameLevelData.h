#pragma once

#include <string>
#include <string_view>

#include "game/foundation/profile/ItemData.h"

// One level's saved progress. Each box is 0 not earned, 1 earned, 2 claimed.
class GameLevelData : public ItemData {
  public:
    int Id = 0;
    int unlock = 0;
    int HasAwardLevel5 = 0;
    int HasAwardLevel10 = 0;
    // Above 0: the level was passed.
    int HasAwardPassLevel = 0;
    // Whole seconds.
    int MaxTime = 0;

    bool Unlock() const { return unlock == 1; }
    void SetUnlock(bool value) { unlock = value ? 1 : 0; }

    // The six fields in the order above, joined by ",": "3,1,2,1,0,412".
    std::string ToString() const override;
    void FromString(std::string_view text) override;
};

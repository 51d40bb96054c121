#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/profile/ItemData.h"

// Whether the reward of one player level has been granted.
class PlayerLevelData : public ItemData {
  public:
    int level = 0;       // ConfigPlayerLevel row
    int awardState = 0;  // 0 not granted yet, 1 granted

    PlayerLevelData() = default;
    PlayerLevelData(int level, int awardState) : level(level), awardState(awardState) {}

    bool HasAward() const { return awardState == 0; }

    // "level,awardState," with the final comma.
    std::string ToString() const override;
    void FromString(std::string_view text) override;
};

// The player-level rewards, one entry per level reached.
class PlayerInfoData : public ItemData {
  public:
    std::vector<::PlayerLevelData> PlayerLevelData;

    // The entries' texts joined by "|".
    std::string ToString() const override;
    // Replaces the list with the entries of the text.
    void FromString(std::string_view text) override;
};

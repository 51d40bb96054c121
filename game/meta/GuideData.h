#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/profile/ItemData.h"

// One guided button: its GuideType value and whether the player has pressed it (guide 1).
class GuideItemData : public ItemData {
  public:
    int id = 0;
    int guide = 0;

    GuideItemData() = default;
    GuideItemData(int id, int guide) : id(id), guide(guide) {}

    bool HasGuide() const { return guide == 1; }
    // "id,guide", such as 1,1.
    std::string ToString() const override;
    // A part that is missing or no number is logged; the item keeps what was read before it.
    void FromString(std::string_view text) override;
};

// The pressed guide steps, saved with the profile: the items joined by "|" (1,1|2,1).
class GuideData : public ItemData {
  public:
    std::vector<GuideItemData> ItemDataList;

    std::string ToString() const override;
    // Replaces the list; every non-empty part becomes an item, even one that reads only in part.
    void FromString(std::string_view text) override;
};

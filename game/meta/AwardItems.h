#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/profile/ItemCellData.h"

#include "engine/core/Math.h"

namespace eng {
class RectTransform;
}

// What the reward boxes (level select, sign-in, daily tasks) do with their "|" list of item ids.
namespace AwardItems {

// The items of the ids that have a row, in order; ids without a row are left out.
std::vector<ItemCellData> ItemsOf(std::string_view itemIds);

// Grants every item of the list (each grant saves), then shows them in the award popup with its
// default title and description; nothing opens when no id has a row. The items granted.
std::vector<ItemCellData> GrantWithPopup(std::string_view itemIds);

// Shows what the list holds in the preview bubble, above the anchor (the box that was tapped);
// nothing opens when no id has a row.
void Preview(std::string_view itemIds, const eng::RectTransform& anchor);

// A point as the award logs write it.
std::string PointText(eng::Vec2 point);

}  // namespace AwardItems

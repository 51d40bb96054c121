#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/foundation/profile/ItemCellData.h"

namespace eng {
class Fields;
class Transform;
}  // namespace eng
class AwardItemCell;

// The cells of an award dialog: copies of the cell template under the root, made as more items
// come and kept; the ones beyond the items shown are hidden.
class AwardCellList {
  public:
    explicit AwardCellList(std::size_t cellsPerRow = 4) : cellsPerRow(cellsPerRow) {}

    std::string AwardItemCellTemplate;
    eng::Transform* AwardItemCellRoot = nullptr;
    std::vector<AwardItemCell*> AwardItemCellList;
    // How many cells a row holds.
    std::size_t cellsPerRow;

    void Show(const std::vector<ItemCellData>& items, const std::string& owner);
    // The size of the rows of cells shown.
    eng::Vec2 ShownSize() const;
    void ReadFields(const eng::Fields& fields);

  private:
    std::size_t ShownCount() const;
    bool Grow(std::size_t count, const std::string& owner);
    // Rows of up to cellsPerRow, each centred, the rows centred on the root (there is no layout
    // component to place them).
    void Place();
};

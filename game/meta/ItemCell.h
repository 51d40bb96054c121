#pragma once

#include <optional>

#include "game/foundation/profile/ItemCellData.h"
#include "game/foundation/ui/Cell.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// One item as an icon and a count ("X5"), in reward lists and item grids.
class ItemCell : public Cell {
  public:
    eng::Image* ImageIcon = nullptr;
    eng::Text* NumText = nullptr;
    std::optional<ItemCellData> Data;

    void Init(const ItemCellData& data);
    void UpdateContent(const ItemData& itemData) override;
    void ReadFields(const eng::Fields& fields) override;
};

#pragma once

#include <optional>

#include "game/foundation/profile/ItemCellData.h"
#include "game/foundation/ui/Cell.h"

class ItemCell;

// One reward: equipment as an equipment cell, anything else as an item cell.
class AwardItemCell : public Cell {
  public:
    // Shows the equipment it is given as an EquipItemData through UpdateContent.
    Cell* equipCell = nullptr;
    ItemCell* itemCell = nullptr;
    std::optional<ItemCellData> Data;

    void Init(const ItemCellData& data);
    void UpdateContent(const ItemData& itemData) override;
    void ReadFields(const eng::Fields& fields) override;
};

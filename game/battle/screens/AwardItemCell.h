#pragma once

#include "engine/core/Component.h"
#include "game/foundation/profile/ItemCellData.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

// One item of an award list with its icon and its count ("X" and the count).
class ItemCell : public eng::Behaviour {
  public:
    eng::Image* ImageIcon = nullptr;
    eng::Text* NumText = nullptr;
    ItemCellData Data;

    // Shows the cell; an item whose look has no row keeps the icon and count shown before.
    void Init(const ItemCellData& data);

    void ReadFields(const eng::Fields& fields) override;
};

// One item of an award list: equipment in the equipment look, anything else as an ItemCell.
// Until the equipment cells exist the equipment look is the template's own, one for all.
class AwardItemCell : public eng::Behaviour {
  public:
    eng::GameObject* equipCell = nullptr;
    ItemCell* itemCell = nullptr;
    ItemCellData Data;

    void Init(const ItemCellData& data);

    void ReadFields(const eng::Fields& fields) override;
};

/*
 * Shows a reward through one of two child cells, chosen by the item's type in the table; an item
 * without a table row goes to the item cell. Both children are switched on each fill, so a reused
 * cell keeps nothing of its former kind.
 */
#include "game/meta/AwardItemCell.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/profile/EquipItemData.h"
#include "game/foundation/profile/ItemType.h"
#include "game/meta/ItemCell.h"

void AwardItemCell::Init(const ItemCellData& data) {
    Data = data;
    gameObject().SetActive(true);
    const bool equipment = data.Config && data.Config->ItemType == static_cast<int>(ItemType::EquipItem);
    if (equipCell) equipCell->gameObject().SetActive(equipment);
    if (equipment) {
        if (equipCell) {
            // The piece lives only for this call, so the equipment cell must not hold on to the
            // reference it is given.
            EquipItemData piece(data.Config->ResId, 1);
            piece.onlyTip = true;
            equipCell->UpdateContent(piece);
        }
        if (itemCell) itemCell->gameObject().SetActive(false);
        return;
    }
    if (itemCell) {
        itemCell->Init(data);
        itemCell->gameObject().SetActive(true);
    }
}

void AwardItemCell::UpdateContent(const ItemData& itemData) {
    // Data of another type is ignored and the cell keeps its content.
    if (const auto* data = dynamic_cast<const ItemCellData*>(&itemData)) Init(*data);
}

void AwardItemCell::ReadFields(const eng::Fields& fields) {
    fields.Ref("equipCell", equipCell);
    fields.Ref("itemCell", itemCell);
}

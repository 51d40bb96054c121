/*
 * Fills award cells from item data. AwardItemCell chooses between its two looks by the item's type
 * and hands anything but equipment on to ItemCell, which sets the icon and the count. The child
 * references come from ReadFields, and a part whose reference is null is skipped.
 */
#include "game/battle/screens/AwardItemCell.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/ItemManager.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigItemRes.h"
#include "game/foundation/profile/ItemType.h"
#include "game/foundation/util/NumberText.h"

void ItemCell::ReadFields(const eng::Fields& fields) {
    fields.Ref("ImageIcon", ImageIcon);
    fields.Ref("NumText", NumText);
}

void ItemCell::Init(const ItemCellData& data) {
    Data = data;
    // Cells are kept and filled again for later lists, so one that was hidden has to be switched
    // back on.
    gameObject().SetActive(true);
    // The look is found in two steps, from the item's row to its ResId and from there to the
    // look's row; either may be missing.
    const ConfigItemRes* res = data.Config ? ConfigItemRes::GetByKey(data.Config->ResId) : nullptr;
    if (!res) return;
    if (ImageIcon) ImageIcon->SetSprite(ItemManager::ItemIcon(res->IconName));
    if (NumText) NumText->SetText("X" + NumberText::Integer(data.Num));
}

void AwardItemCell::ReadFields(const eng::Fields& fields) {
    fields.Ref("equipCell", equipCell);
    fields.Ref("itemCell", itemCell);
}

void AwardItemCell::Init(const ItemCellData& data) {
    Data = data;
    gameObject().SetActive(true);
    // An item without a row counts as no equipment and goes to the ItemCell.
    const bool equipment = data.Config && data.Config->ItemType == static_cast<int>(ItemType::EquipItem);
    if (equipCell) equipCell->SetActive(equipment);
    if (!itemCell) return;
    // Both looks are set on each call, because a reused cell may still show the other kind.
    itemCell->gameObject().SetActive(!equipment);
    if (!equipment) itemCell->Init(data);
}

/*
 * Shows one item as a picture and a count. The picture is found in two steps, from the item's row
 * by ResId to a ConfigItemRes row and from its IconName to a sprite; UpdateContent is the generic
 * way into the same Init.
 */
#include "game/meta/ItemCell.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigItemRes.h"
#include "game/foundation/log/Log.h"
#include "game/meta/ItemIcons.h"

void ItemCell::Init(const ItemCellData& data) {
    Data = data;
    gameObject().SetActive(true);
    const ConfigItemRes* res = data.Config ? ConfigItemRes::GetByKey(data.Config->ResId) : nullptr;
    if (!res) {
        // A reused cell must not go on showing the icon of the item it showed before.
        Log::Warning("ItemCell: no picture for item " + std::to_string(data.Id));
    }
    if (ImageIcon) {
        ImageIcon->SetSprite(res ? ItemIcons::Icon(res->IconName) : nullptr);
        // Set both ways, so a cell whose image was switched off for one item shows it again for
        // the next.
        ImageIcon->SetEnabled(res != nullptr);
    }
    if (NumText) NumText->SetText("X" + std::to_string(data.Num));
}

void ItemCell::UpdateContent(const ItemData& itemData) {
    // Data of another kind is ignored, and the cell keeps what it showed before.
    if (const auto* data = dynamic_cast<const ItemCellData*>(&itemData)) Init(*data);
}

void ItemCell::ReadFields(const eng::Fields& fields) {
    fields.Ref("ImageIcon", ImageIcon);
    fields.Ref("NumText", NumText);
}

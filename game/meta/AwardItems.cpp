/*
 * Turns a list of item ids into item records and either grants them or only previews them. Both
 * paths start at ItemsOf; GrantWithPopup passes each item to ShopManager and then opens the popup,
 * while Preview changes no profile data and opens the tip at the anchor's screen point.
 */
#include "game/meta/AwardItems.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/util/Utils.h"
#include "game/meta/AwardItemData.h"
#include "game/meta/ShopManager.h"

std::vector<ItemCellData> AwardItems::ItemsOf(std::string_view itemIds) {
    std::vector<ItemCellData> items;
    for (int id : Utils::StrToIntList(itemIds)) {
        if (const ConfigItem* row = ConfigItem::GetByKey(id)) items.emplace_back(id, row->Num, row);
    }
    return items;
}

std::vector<ItemCellData> AwardItems::GrantWithPopup(std::string_view itemIds) {
    std::vector<ItemCellData> items = ItemsOf(itemIds);
    // Config is used without a check because ItemsOf adds an item only when its row was found.
    for (const ItemCellData& item : items)
        ShopManager::Instance().GetAward(item.Config->ItemType, item.Config->Num, item.Config->ResId);
    // The grants are done by now, so a missing UIManager costs the player the popup but not the
    // items.
    if (!items.empty()) {
        // The empty title and description make the dialog use its localized defaults; it does not
        // read the point.
        if (UIManager* ui = UIManager::Instance())
            ui->OpenUI(UIID::AwardItemDialog, "AwardItemData", AwardItemData(items, "", "", {0, 0}));
    }
    return items;
}

void AwardItems::Preview(std::string_view itemIds, const eng::RectTransform& anchor) {
    std::vector<ItemCellData> items = ItemsOf(itemIds);
    UIManager* ui = UIManager::Instance();
    if (items.empty() || !ui) return;
    const eng::Vec2 screen = ui->UIPointToScreenPoint(anchor.position());
    Log::Info([&] {
        return "box  pos" + PointText(anchor.anchoredPosition()) + " screenV2:" + PointText(screen) +
               "uiV2:" + PointText(ui->ScreenPointToUILocalPoint(anchor, screen));
    });
    ui->OpenUI(UIID::AwardItemTipDialog, "AwardItemData", AwardItemData(std::move(items), "", "", screen));
}

// std::to_string writes six decimals, so 1.5 and 2 give (1.500000, 2.000000).
std::string AwardItems::PointText(eng::Vec2 point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

#include "game/battle/RoulettePickups.h"

#include "game/battle/ItemManager.h"
#include "game/foundation/ui/UIManager.h"

int Box2Item::AwardNum() const {
    if (const int* number = std::any_cast<int>(&Args)) return *number;
    return 1;
}

void Box2Item::Take() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenQueueUI(UIID::SkillBoxDialog, "awardNum", AwardNum());
    ReturnToPool();
}

void CoinBoxItem::Take() {
    // The delay runs on the drop manager: this box goes back to the pool at once, and that
    // cancels whatever is scheduled on it.
    if (ItemManager* items = ItemManager::Instance())
        items->Invoke(&ItemManager::OpenCoinBoxDialog, kDialogDelay);
    ReturnToPool();
}

/*
 * Compares the player's level with the level in a feature's config row. The three queries share
 * the Row lookup, and each handles a missing row in its own way.
 */
#include "game/meta/UnlockManager.h"

#include "game/foundation/config/ConfigUnlock.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"

namespace {

const ConfigUnlock* Row(UnlockType type) {
    return ConfigUnlock::GetByKey(static_cast<int>(type));
}

}  // namespace

UnlockManager& UnlockManager::Instance() {
    static UnlockManager instance;
    return instance;
}

bool UnlockManager::Unlock(UnlockType type) const {
    const ConfigUnlock* row = Row(type);
    // The needed level itself is enough: with a row at 5, level 4 is locked and level 5 is open.
    return row && PlayerInfo::Instance().PlayerLevel() >= row->PlyaerLevel;
}

int UnlockManager::UnlockLevel(UnlockType type) const {
    const ConfigUnlock* row = Row(type);
    // A result of 1 does not prove the feature is open, since Unlock returns false without a row;
    // ask Unlock for that.
    return row ? row->PlyaerLevel : 1;
}

void UnlockManager::UnlockTip(UnlockType type) const {
    const ConfigUnlock* row = Row(type);
    if (!row) return;
    if (UIManager* ui = UIManager::Instance())
        ui->OpenTip(Localization::GetString("UnlockTip", row->PlyaerLevel));
}

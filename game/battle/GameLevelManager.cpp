#include "game/battle/GameLevelManager.h"

#include <string>

#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/profile/RecordText.h"

GameLevelManager& GameLevelManager::Instance() {
    static GameLevelManager instance;
    return instance;
}

GameLevelManager::GameLevelManager() {
    PlayerInfo::Instance().RegisterEntry(
        PlayerInfo::Key::PickUpItemData,
        [this] {
            return RecordText::JoinList(PickUpItemData,
                                        [](const ItemCellData& item) { return item.ToString(); });
        },
        [this](std::string_view text) { PickUpItemData = RecordText::ReadList<ItemCellData>(text); });
}

void GameLevelManager::UpdateGamelevelAward() {}

#include "game/battle/GameLevelManager.h"

#include <string>

#include "engine/render/Sprite.h"
#include "game/foundation/log/Log.h"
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

void GameLevelManager::Init() {
    for (const auto& [id, record] : GameLevelDataDic) {
        if (record.Unlock() && id < 1000 && id > maxGameLevel) maxGameLevel = id;
    }
}

GameLevelData& GameLevelManager::GetGameLevelData(int level) {
    const auto [it, added] = GameLevelDataDic.try_emplace(level);
    if (added) {
        it->second.Id = level;
        it->second.unlock = level == 1 ? 1 : 0;
    }
    return it->second;
}

std::shared_ptr<eng::Sprite> GameLevelManager::GameLevelIcon(const std::string& iconName) {
    const std::string path = "GameLevel/" + iconName;
    auto sprite = eng::Sprite::LoadResource(path);
    if (!sprite) Log::Error("GameLevelIcon is null:" + path);
    return sprite;
}

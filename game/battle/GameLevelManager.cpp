/*
 * Keeps the level records, settles a finished run and turns both records into save text. The
 * constructor registers the writers and readers with the profile, and Init then works on the
 * loaded records. Settlement goes from UpdateGamelevelAward through EarnBoxes, which may unlock
 * the next level, to GrantPickUpItems. GameLevelDataDic and addedOrder_ describe the same set of
 * ids and have to change together.
 */
#include "game/battle/GameLevelManager.h"

#include <algorithm>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/battle/GameLevelType.h"
#include "game/battle/GameManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/profile/RecordText.h"
#include "game/foundation/profile/SaturatingMath.h"
#include "game/foundation/util/NumberText.h"
#include "game/meta/ShopManager.h"

GameLevelManager& GameLevelManager::Instance() {
    static GameLevelManager instance;
    return instance;
}

GameLevelManager::GameLevelManager() {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.RegisterEntry(
        PlayerInfo::Key::GameLevelData, [this] { return GameLevelDataText(); },
        [this](std::string_view text) { ReadGameLevelData(text); });
    profile.RegisterEntry(
        PlayerInfo::Key::PickUpItemData, [this] { return PickUpItemDataText(); },
        [this](std::string_view text) { ReadPickUpItemData(text); });
}

void GameLevelManager::Init() {
    for (const auto& [id, data] : GameLevelDataDic) {
        // Daily instance ids are left out, or an unlocked 1001 would count as the highest level.
        if (data.Unlock() && id < kDailyInstanceFirstId) maxGameLevel = std::max(maxGameLevel, id);
    }
    // A saved run resumes the level it was played on, with that level's waves: the next level
    // opens once that run is settled.
    if (PlayerInfo::Instance().CurrentGameTime() > 0) return;
    CheckMaxUnlockLevel(maxGameLevel);
}

GameLevelData& GameLevelManager::GetGameLevelData(int level) {
    const auto found = GameLevelDataDic.find(level);
    if (found != GameLevelDataDic.end()) return found->second;
    GameLevelData data;
    data.Id = level;
    data.SetUnlock(level == 1);
    // Each id is added here once, together with its record; GameLevelDataText writes one record
    // per entry of this list.
    addedOrder_.push_back(level);
    // The reference stays valid when other levels are added, because map nodes do not move.
    // EarnBoxes relies on this while CheckMaxUnlockLevel may add the next level's record.
    return GameLevelDataDic.emplace(level, data).first->second;
}

void GameLevelManager::SetGameLevelData(int level, const GameLevelData& data) {
    // Has to be tested before the assignment below, which creates the entry.
    if (!GameLevelDataDic.contains(level)) addedOrder_.push_back(level);
    GameLevelDataDic[level] = data;
}

void GameLevelManager::CheckMaxUnlockLevel(int currentLevel) {
    if (GetGameLevelData(currentLevel).HasAwardPassLevel <= 0) return;
    const int next = currentLevel + 1;
    // After the last level in the table nothing changes and nothing is saved here.
    if (!ConfigGameLevel::GetByKey(next)) return;
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetCurrentGameLevel(next);
    maxGameLevel = std::max(maxGameLevel, next);
    GetGameLevelData(maxGameLevel).SetUnlock(true);
    profile.SaveData();
}

void GameLevelManager::UpdateGamelevelAward() {
    const int level = PlayerInfo::Instance().CurrentGameLevel();
    const ConfigGameLevel* row = ConfigGameLevel::GetByKey(level);
    // Other level types skip the boxes but still get their picked-up items below.
    if (row && row->GameLevelType == static_cast<int>(GameLevelType::Main)) {
        const GameManager* battle = GameManager::Instance();
        // Without a battle manager the time counts as 0, which earns no box and passes nothing.
        EarnBoxes(level, battle ? battle->GameTime() : 0);
    }
    GrantPickUpItems();
}

void GameLevelManager::EarnBoxes(int level, float gameTime) {
    GameLevelData& data = GetGameLevelData(level);
    // Only 0 becomes 1, so a box already claimed (2) is not offered again. A run of 412.7 s earns
    // this box but not the next, which needs 600 s.
    if (gameTime >= kAwardLevel5Seconds && data.HasAwardLevel5 == 0) data.HasAwardLevel5 = 1;
    if (gameTime >= kAwardLevel10Seconds && data.HasAwardLevel10 == 0) data.HasAwardLevel10 = 1;
    // A win before ten minutes passes nothing.
    const bool passed =
        gameTime >= kAwardLevel10Seconds && GameManager::GetGameState() == GameState::OverSuccess;
    // Fractions are dropped: 412.7 s against a best of 400 stores 412.
    if (gameTime > static_cast<float>(data.MaxTime)) data.MaxTime = TruncToInt(gameTime);
    if (passed && data.HasAwardPassLevel == 0) {
        // Set before the call below, which returns at once for a level that is not passed.
        data.HasAwardPassLevel = 1;
        CheckMaxUnlockLevel(level);
    }
}

void GameLevelManager::GrantPickUpItems() {
    // Each item leaves the list before it is granted and every grant saves: a save in between
    // never holds an item both granted and still to grant.
    while (!PickUpItemData.empty()) {
        // A copy, because the erase on the next line destroys the list's own element.
        const ItemCellData item = PickUpItemData.front();
        PickUpItemData.erase(PickUpItemData.begin());
        if (!item.Config) {
            Log::Error("GameLevelManager: picked-up item " + NumberText::Integer(item.Id) +
                       " has no item row");
            continue;
        }
        ShopManager::Instance().GetAward(item.Config->ItemType, item.Num, item.Config->ResId);
    }
    // Also saves the boxes and best time when there was no item to grant.
    PlayerInfo::Instance().SaveData();
}

std::shared_ptr<eng::Sprite> GameLevelManager::GameLevelIcon(const std::string& iconName) {
    if (const auto cached = iconCache_.find(iconName); cached != iconCache_.end()) return cached->second;
    const std::string path = "GameLevel/" + iconName;
    std::shared_ptr<eng::Sprite> icon = eng::Resources::Load<eng::Sprite>(path);
    if (!icon) {
        Log::Error("GameLevelIcon is null:" + path);
        return nullptr;
    }
    iconCache_.emplace(iconName, icon);
    return icon;
}

std::string GameLevelManager::GameLevelDataText() const {
    // Writing in order of addition keeps the order stable across saves; at() throws for an id
    // without a record, so the list must not hold one.
    return RecordText::JoinList(addedOrder_, [this](int id) {
        return NumberText::Integer(id) + "|" + GameLevelDataDic.at(id).ToString();
    });
}

void GameLevelManager::ReadGameLevelData(std::string_view text) {
    // Both are emptied first, so the loaded text replaces the records instead of merging with
    // them.
    GameLevelDataDic.clear();
    addedOrder_.clear();
    const auto parts = RecordText::Split(text, '|');
    // Parts come in pairs of id and record: "1|1,1,2,1,1,700|2|2,1,0,0,0,0" splits into four, read
    // at i = 0 and i = 2. A last id without a record is ignored. This works because the record
    // text itself contains no "|".
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::optional<int> id = NumberText::ParseInt(parts[i]);
        // A pair whose id is not a positive number is dropped and the reading goes on with the
        // next pair.
        if (!id || *id <= 0) continue;
        GameLevelData data;
        data.FromString(parts[i + 1]);
        // If an id appears twice, the later record wins and the id keeps its first place in the
        // order.
        SetGameLevelData(*id, data);
    }
}

std::string GameLevelManager::PickUpItemDataText() const {
    return RecordText::JoinList(PickUpItemData, [](const ItemCellData& item) { return item.ToString(); });
}

void GameLevelManager::ReadPickUpItemData(std::string_view text) {
    // Replaces the whole list, so items listed before the load do not remain.
    PickUpItemData = RecordText::ReadList<ItemCellData>(text);
}

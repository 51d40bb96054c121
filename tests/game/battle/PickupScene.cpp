/*
 * Puts the pickup tests into a running level without waves and lets them place items and read what
 * taking them did. The constructor swaps in a one-row level table, starts level 1 and blocks the
 * dialog queue. After that a test lays items through the drop manager, then looks at the ground,
 * the pool or the queued dialogs. Those live in shared managers, so the readers report what is in
 * them, whoever put it there.
 */
#include "tests/game/battle/PickupScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/ItemManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"

namespace {

constexpr const char* kQuietLevel =
    R"([{"Id": 1, "LevelId": 3, "LevelTime": 10, "MapId": 1, "GameLevelMonster": "", "GameLevelBoss": ""}])";

}  // namespace

PickupScene::PickupScene() {
    recorder = &eng::RecordingAudioBackend::Install();
    audio = eng::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    GameLevelManager::Instance().PickUpItemData.clear();
    // The table has to be replaced before StartLevel(1), so that level 1 is this row.
    Replace<ConfigGameLevel>(kQuietLevel);
    PlayerInfo::Instance().SetCurrentGameTime(1);
    StartLevel(1);
    // A real dialog at the head of the queue keeps every later request waiting there, where the
    // tests read it (the roulettes that pickups ask for are not built yet; the award popup would
    // open and leave the queue).
    UIManager::Instance()->OpenQueueYesNoButtonDialog("", "", "", {}, "", {});
}

BaseItem* PickupScene::Lay(int itemId, eng::Vec2 at, std::any args) {
    return Lay(*ConfigItem::GetByKey(itemId), at, std::move(args));
}

BaseItem* PickupScene::Lay(const ConfigItem& row, eng::Vec2 at, std::any args) {
    BaseItem* item = ItemManager::Instance()->Spawn(row);
    item->Init(row, std::move(args));
    item->transform().SetPosition({at.x, at.y, 0});
    return item;
}

std::vector<BaseItem*> PickupScene::Ground() {
    std::vector<BaseItem*> items;
    // Empty entries in the list are skipped, so callers can dereference each pointer they get.
    for (const auto& item : ItemManager::Instance()->DropItemList) {
        if (item) items.push_back(item.Get());
    }
    return items;
}

bool PickupScene::Spawned(const BaseItem* item) {
    // Asks the pool rather than the item, so it also answers for an item that has already gone
    // back.
    return eng::PoolManager::Pools(ItemManager::poolName).IsSpawned(&item->gameObject());
}

std::vector<UIManager::OpenDialogData> PickupScene::Queued(UIID id) {
    std::vector<UIManager::OpenDialogData> found;
    for (const auto& dialog : UIManager::Instance()->DialogQueue()) {
        if (dialog.UIId == id) found.push_back(dialog);
    }
    return found;
}

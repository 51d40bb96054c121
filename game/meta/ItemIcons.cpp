/*
 * Loads item sprites by name from the single atlas kAtlas, logging each name requested.
 */
#include "game/meta/ItemIcons.h"

#include "game/foundation/log/Log.h"
#include "game/foundation/util/ResourceManager.h"

std::shared_ptr<eng::Sprite> ItemIcons::Icon(const std::string& iconName) {
    Log::Info([&] { return "ItemIcon:" + iconName; });
    return ResourceManager::Instance().LoadSprite(iconName, std::string(kAtlas));
}

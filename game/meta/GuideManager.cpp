/*
 * Decides whether a guide hand is due and records the steps already pressed. HasGuide checks the
 * config row and player level against guideData, which UpdateGuideData changes in memory and the
 * profile reads and fills through the callbacks registered in the constructor.
 */
#include "game/meta/GuideManager.h"

#include <algorithm>
#include <string>

#include "game/foundation/config/ConfigGuide.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"

GuideManager& GuideManager::Instance() {
    static GuideManager instance;
    return instance;
}

GuideManager::GuideManager() {
    // The callbacks capture this, which stays valid because the one instance is a static that
    // lives until the program ends.
    PlayerInfo::Instance().RegisterEntry(
        PlayerInfo::Key::GuideData, [this] { return guideData.ToString(); },
        [this](std::string_view text) { guideData.FromString(text); });
}

bool GuideManager::HasGuide(GuideType type) const {
    const ConfigGuide* row = ConfigGuide::GetByKey(static_cast<int>(type));
    if (!row || PlayerInfo::Instance().PlayerLevel() < row->PlyaerLevel) return false;
    const int id = static_cast<int>(type);
    // An item stored with guide 0 does not count as done, so its hand still shows.
    return std::none_of(guideData.ItemDataList.begin(), guideData.ItemDataList.end(),
                        [id](const GuideItemData& item) { return item.id == id && item.HasGuide(); });
}

void GuideManager::UpdateGuideData(GuideType type) {
    const int id = static_cast<int>(type);
    auto& items = guideData.ItemDataList;
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const GuideItemData& item) { return item.id == id; });
    if (found != items.end()) {
        // Reusing the entry keeps repeated presses from growing the list.
        found->guide = 1;
    } else {
        items.emplace_back(id, 1);
    }
}

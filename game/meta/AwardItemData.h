#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/foundation/profile/ItemCellData.h"
#include "game/foundation/profile/ItemData.h"

// What the award popup and the reward preview show: the items in display order, a title and a
// description (empty: the dialog's default texts) and, for the preview bubble, a screen point.
class AwardItemData : public ItemData {
  public:
    std::string Title;
    std::string Desc;
    std::vector<ItemCellData> ItemCellDatas;
    eng::Vec2 Pos;

    AwardItemData(std::vector<ItemCellData> datas, std::string title, std::string desc, eng::Vec2 pos)
        : Title(std::move(title)), Desc(std::move(desc)), ItemCellDatas(std::move(datas)), Pos(pos) {}
};

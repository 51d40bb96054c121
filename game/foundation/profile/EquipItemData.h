#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/foundation/profile/ItemData.h"

// One equipment piece the player owns. The backpack, the worn slots and the screens share a
// piece by identity, so pieces are held through EquipItemPtr.
class EquipItemData : public ItemData {
  public:
    int Id = 0;  // ConfigEquipment row
    int Level = 1;
    bool isWearEquip = false;
    bool isMergeEquip = false;  // selected on the merge bench
    int mergeIndex = 0;         // 1-based bench slot while selected
    eng::Vec2 startPos;
    eng::Vec2 endPos;
    bool onlyTip = false;  // shown only (award previews); no actions

    EquipItemData() = default;
    EquipItemData(int id, int level) : Id(id), Level(level) {}

    // "Id,Level", for example 31,3.
    std::string ToString() const override;
    void FromString(std::string_view text) override;
};

using EquipItemPtr = std::shared_ptr<EquipItemData>;

#pragma once

#include <string>
#include <string_view>

#include "game/foundation/profile/ItemData.h"

struct ConfigItem;

// An item and a count: pickups of the run, award lists, rewards and the item cells of screens.
class ItemCellData : public ItemData {
  public:
    int Id = 0;  // ConfigItem row
    int Num = 0;
    const ConfigItem* Config = nullptr;

    ItemCellData() = default;
    ItemCellData(int id, int num, const ConfigItem* config) : Id(id), Num(num), Config(config) {}

    // "Id,Num"; reading looks the row up again.
    std::string ToString() const override;
    void FromString(std::string_view text) override;
};

/*
 * Converts an item and its count to text and back. The row pointer is not stored, so reading finds
 * it from the id, after both numbers have been read.
 */
#include "game/foundation/profile/ItemCellData.h"

#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/profile/RecordText.h"
#include "game/foundation/util/NumberText.h"

std::string ItemCellData::ToString() const {
    return NumberText::Integer(Id) + "," + NumberText::Integer(Num);
}

void ItemCellData::FromString(std::string_view text) {
    RecordText::Read("ItemCellData", [&] {
        const auto parts = RecordText::Split(text, ',');
        Id = RecordText::WholeNumber(parts, 0);
        Num = RecordText::WholeNumber(parts, 1);
        Config = ConfigItem::GetByKey(Id);
    });
}

/*
 * Converts a piece's id and level to text and back; the worn, merge and position fields are not
 * stored, so reading leaves them untouched.
 */
#include "game/foundation/profile/EquipItemData.h"

#include "game/foundation/profile/RecordText.h"
#include "game/foundation/util/NumberText.h"

std::string EquipItemData::ToString() const {
    return NumberText::Integer(Id) + "," + NumberText::Integer(Level);
}

void EquipItemData::FromString(std::string_view text) {
    RecordText::Read("EquipItemData", [&] {
        const auto parts = RecordText::Split(text, ',');
        Id = RecordText::WholeNumber(parts, 0);
        Level = RecordText::WholeNumber(parts, 1);
    });
}

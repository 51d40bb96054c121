/*
 * Converts guide steps to and from their saved text, with commas inside an item and the list
 * helpers of RecordText between items.
 */
#include "game/meta/GuideData.h"

#include "game/foundation/profile/RecordText.h"
#include "game/foundation/util/NumberText.h"

std::string GuideItemData::ToString() const {
    return NumberText::Integer(id) + "," + NumberText::Integer(guide);
}

// The order of the two reads matters: the text "4" sets id to 4 and leaves guide as it was.
void GuideItemData::FromString(std::string_view text) {
    RecordText::Read("GuideData", [&] {
        const auto parts = RecordText::Split(text, ',');
        id = RecordText::WholeNumber(parts, 0);
        guide = RecordText::WholeNumber(parts, 1);
    });
}

std::string GuideData::ToString() const {
    return RecordText::JoinList(ItemDataList, [](const GuideItemData& item) { return item.ToString(); });
}

void GuideData::FromString(std::string_view text) {
    ItemDataList = RecordText::ReadList<GuideItemData>(text);
}

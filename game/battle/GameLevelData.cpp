/*
 * Writes a level record as comma-separated whole numbers and reads it back by position.
 */
#include "game/battle/GameLevelData.h"

#include "game/foundation/profile/RecordText.h"
#include "game/foundation/util/NumberText.h"

std::string GameLevelData::ToString() const {
    std::string text;
    for (int field : {Id, unlock, HasAwardLevel5, HasAwardLevel10, HasAwardPassLevel, MaxTime}) {
        if (!text.empty()) text += ',';
        text += NumberText::Integer(field);
    }
    return text;
}

void GameLevelData::FromString(std::string_view text) {
    RecordText::Read("GameLevelData", [&] {
        const auto parts = RecordText::Split(text, ',');
        // Must keep the order used in ToString, since values are matched by index alone: in
        // "3,1,2,1,0,412" index 2 sets HasAwardLevel5 to 2 and index 5 sets MaxTime to 412.
        int* const fields[] = {&Id, &unlock, &HasAwardLevel5, &HasAwardLevel10, &HasAwardPassLevel, &MaxTime};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = RecordText::WholeNumber(parts, i);
    });
}

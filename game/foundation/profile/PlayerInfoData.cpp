/*
 * Turns the player-level rewards into text and back, with RecordText splitting and joining: an
 * entry handles its own two numbers, and the list hands each part to an entry.
 */
#include "game/foundation/profile/PlayerInfoData.h"

#include "game/foundation/profile/RecordText.h"
#include "game/foundation/util/NumberText.h"

std::string PlayerLevelData::ToString() const {
    return NumberText::Integer(level) + "," + NumberText::Integer(awardState) + ",";
}

void PlayerLevelData::FromString(std::string_view text) {
    RecordText::Read("PlayerInfoData", [&] {
        const auto parts = RecordText::Split(text, ',');
        // The parts are positional: "5,1," gives level 5 and awardState 1, so this order must
        // match ToString.
        level = RecordText::WholeNumber(parts, 0);
        awardState = RecordText::WholeNumber(parts, 1);
    });
}

std::string PlayerInfoData::ToString() const {
    return RecordText::JoinList(PlayerLevelData, [](const auto& entry) { return entry.ToString(); });
}

void PlayerInfoData::FromString(std::string_view text) {
    RecordText::Read("PlayerInfoData",
                     [&] { PlayerLevelData = RecordText::ReadList<::PlayerLevelData>(text); });
}

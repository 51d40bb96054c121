/*
 * Turns the two battle enums into their names and back, with one table per enum serving both
 * directions so that printing and parsing cannot disagree.
 */
#include "game/battle/GameState.h"

#include <array>

#include "game/foundation/util/EnumNames.h"

namespace {
// A new enumerator needs a row here and a larger count in the array type.
constexpr std::array<EnumName<GameState>, 6> kGameStates{{
    {GameState::Idle, "Idle"},
    {GameState::Play, "Play"},
    {GameState::Pause, "Pause"},
    {GameState::Revive, "Revive"},
    {GameState::OverSuccess, "OverSuccess"},
    {GameState::OverFail, "OverFail"},
}};
constexpr std::array<EnumName<FightState>, 2> kFightStates{{
    {FightState::Normal, "Normal"},
    {FightState::Boss, "Boss"},
}};
}  // namespace

const char* ToString(GameState state) {
    return NameOf(kGameStates, state);
}
const char* ToString(FightState state) {
    return NameOf(kFightStates, state);
}
bool TryParse(std::string_view text, GameState& out) {
    return ValueOf(kGameStates, text, out);
}
bool TryParse(std::string_view text, FightState& out) {
    return ValueOf(kFightStates, text, out);
}

#include "game/battle/GameState.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<GameState, const char*>, 6> kGameStates{
    {{GameState::Idle, "Idle"},
     {GameState::Play, "Play"},
     {GameState::Pause, "Pause"},
     {GameState::Revive, "Revive"},
     {GameState::OverSuccess, "OverSuccess"},
     {GameState::OverFail, "OverFail"}}};
constexpr std::array<std::pair<FightState, const char*>, 2> kFightStates{
    {{FightState::Normal, "Normal"}, {FightState::Boss, "Boss"}}};

template <class E, std::size_t N>
const char* NameOf(const std::array<std::pair<E, const char*>, N>& names, E value) {
    for (const auto& [v, name] : names) {
        if (v == value) return name;
    }
    return "";
}

template <class E, std::size_t N>
bool ValueOf(const std::array<std::pair<E, const char*>, N>& names, std::string_view text, E& out) {
    for (const auto& [v, name] : names) {
        if (text == name) {
            out = v;
            return true;
        }
    }
    return false;
}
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

#pragma once

#include <string_view>

// The battle's state; only Play ticks anything.
enum class GameState : int { Idle = 0, Play = 1, Pause = 2, Revive = 3, OverSuccess = 4, OverFail = 5 };

// Normal: waves run and the clock advances. Boss: a boss fight, the clock stands still.
enum class FightState : int { Normal = 0, Boss = 1 };

const char* ToString(GameState state);
const char* ToString(FightState state);
bool TryParse(std::string_view text, GameState& out);
bool TryParse(std::string_view text, FightState& out);

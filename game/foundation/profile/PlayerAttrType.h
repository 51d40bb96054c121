#pragma once

#include <string_view>

// The character attributes that table rows, equipment and attribute nodes raise.
enum class PlayerAttrType : int {
    Attack = 1,
    Life = 2,
    Defense = 3,
    MeatHeal = 4,
    MoveSpeed = 5,
    PlayerLevel = 6,
    Magnet = 7,
    CriticalHitProb = 8,
    CriticalHitRate = 9,
};

const char* ToString(PlayerAttrType type);
bool TryParse(std::string_view text, PlayerAttrType& out);

#pragma once

#include <string_view>

// The equipment slots; a piece's table row says which one it fills.
enum class EquipType : int { None = 0, Weapon = 1, Wrister = 2, Ring = 3, Cloth = 4, Belt = 5, Shoe = 6 };

const char* ToString(EquipType type);
bool TryParse(std::string_view text, EquipType& out);

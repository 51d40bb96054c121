#include <array>

#include "game/foundation/profile/EquipType.h"
#include "game/foundation/profile/PlayerAttrType.h"
#include "game/foundation/util/EnumNames.h"

namespace {
constexpr std::array<EnumName<PlayerAttrType>, 9> kPlayerAttrTypes{{
    {PlayerAttrType::Attack, "Attack"},
    {PlayerAttrType::Life, "Life"},
    {PlayerAttrType::Defense, "Defense"},
    {PlayerAttrType::MeatHeal, "MeatHeal"},
    {PlayerAttrType::MoveSpeed, "MoveSpeed"},
    {PlayerAttrType::PlayerLevel, "PlayerLevel"},
    {PlayerAttrType::Magnet, "Magnet"},
    {PlayerAttrType::CriticalHitProb, "CriticalHitProb"},
    {PlayerAttrType::CriticalHitRate, "CriticalHitRate"},
}};

constexpr std::array<EnumName<EquipType>, 7> kEquipTypes{{
    {EquipType::None, "None"},
    {EquipType::Weapon, "Weapon"},
    {EquipType::Wrister, "Wrister"},
    {EquipType::Ring, "Ring"},
    {EquipType::Cloth, "Cloth"},
    {EquipType::Belt, "Belt"},
    {EquipType::Shoe, "Shoe"},
}};
}  // namespace

const char* ToString(PlayerAttrType type) {
    return NameOf(kPlayerAttrTypes, type);
}

bool TryParse(std::string_view text, PlayerAttrType& out) {
    return ValueOf(kPlayerAttrTypes, text, out);
}

const char* ToString(EquipType type) {
    return NameOf(kEquipTypes, type);
}

bool TryParse(std::string_view text, EquipType& out) {
    return ValueOf(kEquipTypes, text, out);
}

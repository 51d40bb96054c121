/*
 * Answers equipment queries with constants and keeps no state, so the results do not depend on
 * Init having run. Callers of EquipPieceLook must handle an empty optional.
 */
#include "game/meta/EquipManager.h"

EquipManager& EquipManager::Instance() {
    static EquipManager instance;
    return instance;
}

void EquipManager::Init() {}

void EquipManager::UpdateEquipAttrSkillData() {}

bool EquipManager::HasRedPonit() const {
    return false;
}

std::string EquipManager::WeaponPrefabPath() const {
    return "Prefabs/Weapon/Broadsword";
}

std::optional<EquipManager::PieceLook> EquipManager::EquipPieceLook(int /*equipId*/) const {
    return std::nullopt;
}

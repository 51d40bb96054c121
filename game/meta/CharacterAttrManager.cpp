/*
 * A singleton without fields, built at the first Instance call; its answer is constant.
 */
#include "game/meta/CharacterAttrManager.h"

CharacterAttrManager& CharacterAttrManager::Instance() {
    static CharacterAttrManager instance;
    return instance;
}

bool CharacterAttrManager::CanUpgradeAttr() const {
    return false;
}

#pragma once

// Stand-in until the character attributes land: no attribute can be raised yet.
class CharacterAttrManager {
  public:
    static CharacterAttrManager& Instance();

    // Whether the player can afford to raise an attribute.
    bool CanUpgradeAttr() const;
};

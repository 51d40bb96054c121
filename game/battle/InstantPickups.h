#pragma once

#include "game/battle/BaseItem.h"

// The pickups that act the moment they are taken and leave nothing behind.

// An energy gem: the run's skill energy grows by the row's Num (which may level the battle up).
class EnergyItem : public BaseItem {
  protected:
    void Take() override;
};

// Coins: the row's Num times the level's coin multiplier, into the run's coins, with a tip.
class CoinItem : public BaseItem {
  protected:
    void Take() override;
};

// Meat: heals the character by the row's Num plus the meat-heal bonus, raised by the meat skill.
class LifeItem : public BaseItem {
  protected:
    void Take() override;
};

// The magnet: every energy gem on the ground flies to the character.
class MagnetItem : public BaseItem {
  protected:
    void Take() override;
};

// The bomb: the character plays the bomb skill, whose blast hurts what is around it.
class BombItem : public BaseItem {
  public:
    static constexpr int kBombSkillId = 5002;

  protected:
    void Take() override;
};

#pragma once

#include "game/battle/BaseItem.h"

// The boxes that open a roulette dialog. Neither needs its row.

// The skill box: queues the skill roulette with the number of skills it gives (3 from a boss, 1
// from anything else and when spawned without a number).
class Box2Item : public BaseItem {
  public:
    int AwardNum() const;

  protected:
    void Take() override;
};

// The coin box: the coin roulette is queued half a second after the box is taken.
class CoinBoxItem : public BaseItem {
  public:
    static constexpr float kDialogDelay = 0.5f;

  protected:
    void Take() override;
};

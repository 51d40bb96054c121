#pragma once

#include "game/meta/UnlockType.h"

// Whether a home feature is open: its ConfigUnlock row names the player level it needs. A feature
// without a row stays locked and names no level.
class UnlockManager {
  public:
    static UnlockManager& Instance();

    bool Unlock(UnlockType type) const;
    // The level the feature needs; 1 without a row.
    int UnlockLevel(UnlockType type) const;
    // The tip naming the level needed; nothing without a row.
    void UnlockTip(UnlockType type) const;

  private:
    UnlockManager() = default;
};

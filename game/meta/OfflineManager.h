#pragma once

#include "engine/core/Event.h"

// Stand-in until the offline rewards land: nothing has been earned away, so there is never a
// reward to claim and the event is never raised.
class OfflineManager {
  public:
    static OfflineManager& Instance();

    // Raised when the offline reward has been taken.
    eng::Event<> OnGetRewardEvent;

    // Whether an offline reward waits to be claimed.
    bool HasRedPoint() const;
};

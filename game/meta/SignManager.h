#pragma once

#include "engine/core/Event.h"

// Stand-in until the sign-in lands: no sign-in record exists, so there is never a reward to
// claim and the events are never raised. It will keep the seven days and the cumulative rewards.
class SignManager {
  public:
    static SignManager& Instance();

    // Raised with the day when a day's sign-in changes, and when a cumulative reward is taken.
    eng::Event<int> onDaySignDayChanged;
    eng::Event<int> onTotalSignReward;

    // Whether a day or a cumulative reward waits to be claimed.
    bool HasSignReward() const;
};

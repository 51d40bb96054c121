#pragma once

// Stand-in until the daily instances land: with no record of the day's tries there is nothing to
// point the player at.
class DailyInstanceManager {
  public:
    static DailyInstanceManager& Instance();

    // Whether a daily instance is there to be played today.
    bool HasRedPoint() const;
};

#pragma once

namespace eng {

// How one template's instances are kept: how many are made up front, whether their number is
// capped (and whether the oldest in use is taken back when it is), and how idle ones are thinned.
struct SubPoolOptions {
    int preloadAmount = 1;

    bool limitInstances = false;
    int limitAmount = 100;   // instances in use and idle together
    bool limitFIFO = false;  // at the limit, take back the instance spawned longest ago

    bool cullDespawned = false;
    int cullAbove = 50;      // idle instances kept
    float cullDelay = 60;    // seconds between a pass becoming due and running
    int cullMaxPerPass = 5;  // idle instances destroyed by one pass
};

}  // namespace eng

/*
 * Gives a constant false for the red point, whatever the profile holds.
 */
#include "game/meta/DailyInstanceManager.h"

DailyInstanceManager& DailyInstanceManager::Instance() {
    static DailyInstanceManager instance;
    return instance;
}

bool DailyInstanceManager::HasRedPoint() const {
    return false;
}

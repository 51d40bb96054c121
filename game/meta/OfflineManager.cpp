/*
 * A singleton whose HasRedPoint is constant and does not consult its event.
 */
#include "game/meta/OfflineManager.h"

OfflineManager& OfflineManager::Instance() {
    static OfflineManager instance;
    return instance;
}

bool OfflineManager::HasRedPoint() const {
    return false;
}

/*
 * Accepts task progress and drops it, so HasReward stays false after any update.
 */
#include "game/meta/TaskManager.h"

TaskManager& TaskManager::Instance() {
    static TaskManager instance;
    return instance;
}

void TaskManager::UpdateDailyTaskData(int /*taskType*/, int /*amount*/) {}

bool TaskManager::HasReward() const {
    return false;
}

#pragma once

#include "engine/core/Event.h"

// Stand-in until the daily tasks land: UpdateDailyTaskData does nothing, no task record exists, so
// there is never a reward to claim and the events are never raised. It will count the actions of
// the day toward the daily tasks' goals.
class TaskManager {
  public:
    static TaskManager& Instance();

    // Raised with the box or task id when a daily box or a daily task changes.
    eng::Event<int> onDailyBoxDataChanged;
    eng::Event<int> onDailyTaskDataChanged;

    void UpdateDailyTaskData(int taskType, int amount);
    // Whether a finished task or a daily box waits to be claimed.
    bool HasReward() const;
};

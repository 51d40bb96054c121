#pragma once

// Stand-in until the daily tasks land: UpdateDailyTaskData does nothing. It will count the
// actions of the day toward the daily tasks' goals.
class TaskManager {
  public:
    static TaskManager& Instance();

    void UpdateDailyTaskData(int taskType, int amount);
};

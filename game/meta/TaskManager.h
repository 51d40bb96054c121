#pragma once

// The daily tasks: counts the actions of the day toward their goals.
class TaskManager {
  public:
    static TaskManager& Instance();

    void UpdateDailyTaskData(int taskType, int amount);
};

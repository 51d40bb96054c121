#pragma once

// Stand-in until level progress lands: UpdateGamelevelAward does nothing. It will keep the
// progress per level: unlocks, the reward boxes earned by survival time, the best time, and the
// equipment picked up in a run.
class GameLevelManager {
  public:
    static GameLevelManager& Instance();
    // Will earn the run's level boxes and unlocks from the battle time and state.
    void UpdateGamelevelAward();
};

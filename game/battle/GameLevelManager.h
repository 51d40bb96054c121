#pragma once

// Level progress: unlocks, reward boxes earned by survival time and the picked-up equipment.
class GameLevelManager {
  public:
    static GameLevelManager& Instance();
    // Earns the run's level boxes and unlocks from the battle time and state.
    void UpdateGamelevelAward();
};

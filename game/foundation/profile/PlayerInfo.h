#pragma once

#include "engine/core/Event.h"

// The player profile: every persistent value of the player and the run in progress.
// (Only what the battle clock needs so far; the profile's values, rules and save file come next.)
class PlayerInfo {
public:
    static PlayerInfo& Instance();

    int CurrentGameLevel() const { return currentGameLevel_; }
    void SetCurrentGameLevel(int id) { currentGameLevel_ = id; }
    float CurrentGameTime() const { return currentGameTime_; }
    void SetCurrentGameTime(float seconds) { currentGameTime_ = seconds; }
    int CurrentKilled() const { return currentKilled_; }

    eng::Event<int> onSkillEnergyLevelChanged;

    void SaveData();
    void ResetGameData();
    void SettleGameData();

    int saveCount() const { return saveCount_; }

private:
    int currentGameLevel_ = 1;
    float currentGameTime_ = 0;
    int currentKilled_ = 0;
    int saveCount_ = 0;
};

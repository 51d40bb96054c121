#pragma once

#include <optional>

#include "game/battle/GameState.h"
#include "game/foundation/ui/BaseUI.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
struct ConfigGameLevel;

// The battle's HUD, open for the whole battle: the skill-energy bar with its level (the boss's
// life bar during a boss fight), the run's coins and kills, the battle clock with the share of
// the level's time played, and the pause button. It follows the run through six subscriptions,
// made once however often it opens and dropped when it closes.
class InGameUI : public BaseUI {
  public:
    static constexpr float kClockRefreshSeconds = 1;

    eng::Image* imageEnergy = nullptr;
    eng::Image* imageBoss = nullptr;
    eng::Text* textEnergyLevel = nullptr;
    eng::Text* textCoin = nullptr;
    eng::Text* textKilled = nullptr;
    eng::Text* textGameTime = nullptr;
    eng::Text* textGameTimeRate = nullptr;
    eng::GameObject* energyObj = nullptr;
    eng::GameObject* bossObj = nullptr;

    // Frame time since the clock last changed, and the level's length in seconds.
    float tempTime = 0;
    float maxTime = 0.1f;
    const ConfigGameLevel* Config = nullptr;

    void Open(std::optional<UIArgs> args) override;
    void Close() override;
    void UpdateUI() override;
    void OnPauseBtnClick();

    void SkillEnergyChanged(int num);
    void SkillEnergyLevelChanged(int num);
    void UpdateCurrentCoin(int num);
    void UpdateKilled(int num);
    void BossLifeChanged(float rate);
    void UpdateBar(FightState state);

    void ReadFields(const eng::Fields& fields) override;
    // The clock moves once a second of real time, and only while the battle plays.
    void Update(float dt) override;

  private:
    void Subscribe(bool subscribe);
    void ShowClock(float seconds);
};

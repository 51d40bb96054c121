#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The strip at the top of the full screens: name, coins, gems, energy with the countdown to its
// next step, the player level and its experience bar, and the settings, shop and energy buttons.
// It is where energy comes back with wall-clock time: while a bar is active and energy is below
// the maximum, one step of energy is due every interval since the profile's stamp. The stamp only
// moves by whole steps, so time spent in a battle or with the game closed is caught up step by
// step, one step a second, once a bar is shown again.
class TopBarUI : public eng::Behaviour {
  public:
    eng::Text* TextName = nullptr;
    eng::Text* TextCoinsNum = nullptr;
    eng::Text* TextGemsNum = nullptr;
    eng::Text* TextEnergyNum = nullptr;
    eng::Text* TextEnergyTime = nullptr;
    eng::Text* TextLevel = nullptr;
    eng::Image* ImgExp = nullptr;

    // The working copy of PlayerInfo::EnergyTime: the Unix second of the last step.
    std::int64_t engryTime = 0;
    int maxEnergyTime = 1200;  // seconds per step
    int maxEnergyNum = 30;     // energy comes back up to this, and is shown out of it
    int everytimeEnergyNum = 5;
    // Frame time accumulated while regenerating, and the whole seconds of it already handled. A
    // double: a float stops counting 1/60 s frames after some days of a bar left open.
    double tempEnergyTime = 0;
    std::int64_t timeNum = 0;
    bool needAddEnergy = false;

    void UpdateUI();
    void UpdateCoins();
    void UpdateGems();
    void UpdateEnergys();
    void UpdateLevel(int level);
    void UpdateExp(int exp);
    void UpdateEnergyTime();
    void UpdateEnergyTimeText(float seconds);

    void OnSettingBtnClick();
    void OnEnergyBtnClick();
    void OnShopBtnClick();

    void ReadFields(const eng::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    // About once a second of frame time: the regeneration pass.
    void Update(float deltaTime) override;

  private:
    void Subscribe(bool subscribe);
    void RegenerationPass();
};

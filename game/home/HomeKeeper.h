#pragma once

#include "engine/core/Component.h"

// The meta-game's start-up, once per load of the main scene: the frame-rate target, every
// meta-game manager's merge of its stored records with the tables (the daily resets happen only
// here), the save, then the home screen.
class HomeKeeper : public eng::Behaviour {
  public:
    static constexpr int kTargetFrameRate = 60;

    void Start() override;
    void Init();
};

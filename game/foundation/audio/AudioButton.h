#pragma once

#include "engine/core/Component.h"
#include "game/foundation/audio/AudioType.h"

namespace eng {
class Button;
}

// Plays its sound whenever the button on its object is clicked.
class AudioButton : public eng::Behaviour {
  public:
    AudioType audioType = AudioType::ButtonClick;
    eng::Button* button = nullptr;

    void Start() override;
    void OnDestroy() override;
    void ReadFields(const eng::Fields& fields) override;

  private:
    void PlaySound();
};

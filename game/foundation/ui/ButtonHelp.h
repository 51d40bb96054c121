#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class Button;
}

// The click guard: after a click the button on the same object takes no further click until
// delayActiveTime has passed, and never again in the same frame, so a double tap cannot run a
// button's action twice (closing a dialog twice, paying twice).
class ButtonHelp : public eng::Behaviour {
  public:
    float delayActiveTime = 0.01f;
    eng::Button* button = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ReadFields(const eng::Fields& fields) override;

  private:
    void OnClicked();
    eng::Routine ReleaseAfterDelay();
};

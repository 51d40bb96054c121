#pragma once

#include "game/battle/BattleDialog.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// Queued when the character died and may still revive in this run: a revive item (shown only when
// one is owned) or a rewarded video brings it back at full life, against a countdown that only
// counts (it decides nothing); giving up loses the level.
class ReviveDialog : public BattleDialog {
  public:
    static constexpr int kReviveItemId = 31;

    eng::Text* timeText = nullptr;
    eng::Text* reviveText = nullptr;
    eng::GameObject* videButton = nullptr;
    eng::GameObject* reviveItemButton = nullptr;

    // Seconds left on the countdown, its length, and the whole second shown last.
    float tempTime = 0;
    float timeMax = 10;
    int timeNum = 0;

    void UpdateUI() override;
    void OnReviveBtnClick();
    void OnVideoBtnClick();
    void OnExitClick();

    void ReadFields(const eng::Fields& fields) override;
    void Update(float dt) override;

  private:
    // The revive itself, after the dialog has closed: so the battle plays again unless another
    // battle dialog opened behind it.
    void Revive();
};

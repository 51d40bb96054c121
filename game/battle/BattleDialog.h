#pragma once

#include <optional>

#include "game/foundation/ui/BaseUI.h"

// A dialog of the battle (pause screen, level-up choice, revive, skill box, coin box,
// statistics): while it is open it holds the battle by the rule of BattleHold. Its opening pauses
// a playing battle; its close lets the battle play again when nothing else holds it.
class BattleDialog : public BaseUI {
  public:
    void Open(std::optional<UIArgs> args) override;
    void CloseUI() override;
};

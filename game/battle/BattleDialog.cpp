#include "game/battle/BattleDialog.h"

#include <utility>

#include "game/battle/BattleHold.h"

void BattleDialog::Open(std::optional<UIArgs> args) {
    BattleHold::DialogOpened(*this);
    BaseUI::Open(std::move(args));
}

void BattleDialog::CloseUI() {
    if (!IsShow()) return;
    BaseUI::CloseUI();
    // The queue may have opened this same dialog again for its next entry (two level-ups in a
    // row): then it holds the battle still.
    if (!IsShow()) BattleHold::DialogClosed(*this);
}

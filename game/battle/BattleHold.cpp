#include "game/battle/BattleHold.h"

#include <algorithm>

#include "game/battle/GameManager.h"

void BattleHold::StartRun() {
    openDialogs.clear();
    dialogsPaused = false;
    victoryWaits = false;
}

void BattleHold::DialogOpened(const BaseUI& dialog) {
    if (std::find(openDialogs.begin(), openDialogs.end(), &dialog) == openDialogs.end())
        openDialogs.push_back(&dialog);
    // Paused, dead or over, the battle stays as it is: only a playing battle is paused by a dialog.
    if (GameManager::GetGameState() != GameState::Play) return;
    dialogsPaused = true;
    GameManager::SetGameState(GameState::Pause);
}

void BattleHold::DialogClosed(const BaseUI& dialog) {
    std::erase(openDialogs, &dialog);
    if (!openDialogs.empty()) return;
    LetGo();
}

void BattleHold::Revived() {
    // A dialog opened while the character lay dead paused nothing; it holds the battle now.
    dialogsPaused = AnyDialogOpen();
    GameManager::gameState = dialogsPaused ? GameState::Pause : GameState::Play;
    if (!dialogsPaused) LetGo();
}

bool BattleHold::HoldsVictory() {
    return AnyDialogOpen() || GameManager::GetGameState() == GameState::Revive;
}

void BattleHold::AwaitVictory() {
    victoryWaits = true;
}

void BattleHold::CancelVictory() {
    victoryWaits = false;
}

void BattleHold::LetGo() {
    if (victoryWaits && !HoldsVictory()) {
        victoryWaits = false;
        dialogsPaused = false;
        if (GameManager* battle = GameManager::Instance()) battle->GameOverSuccess();
        return;
    }
    if (!dialogsPaused || GameManager::GetGameState() != GameState::Pause) return;
    dialogsPaused = false;
    GameManager::SetGameState(GameState::Play);
}

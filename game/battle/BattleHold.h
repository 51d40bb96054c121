#pragma once

#include <vector>

class BaseUI;

// Who may stop and resume the battle, and when the victory may come (game/battle/README.md has the
// rule whole). Every battle dialog reports its opening and its close here; nothing else writes
// Pause, and a close never writes Play over a death or over the end of the run.
class BattleHold {
  public:
    // A new run: no battle dialog is open and no victory waits.
    static void StartRun();

    // A battle dialog opens. It holds the battle; it pauses it only when the battle plays.
    static void DialogOpened(const BaseUI& dialog);
    // A battle dialog has closed. The battle plays again when the dialogs paused it, no battle
    // dialog is open any more and no victory waits; a waiting victory comes instead.
    static void DialogClosed(const BaseUI& dialog);
    // The character came back to life: the battle plays, or stays paused by the dialogs while one
    // is open; a waiting victory then comes.
    static void Revived();

    // Whether a victory due now must wait: a battle dialog is open or the character is dead.
    static bool HoldsVictory();
    // The victory waits until nothing holds it any more.
    static void AwaitVictory();
    // A defeat: no victory comes for this run.
    static void CancelVictory();

    static bool AnyDialogOpen() { return !openDialogs.empty(); }
    static bool VictoryWaits() { return victoryWaits; }

  private:
    // With nothing left holding the battle: the waiting victory, or the end of the dialogs' pause.
    static void LetGo();

    static inline std::vector<const BaseUI*> openDialogs;
    // The Pause the battle is in was set by a battle dialog (or kept for them by a revive).
    static inline bool dialogsPaused = false;
    static inline bool victoryWaits = false;
};

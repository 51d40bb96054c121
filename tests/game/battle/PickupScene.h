#pragma once

#include <any>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/BaseItem.h"
#include "game/foundation/ui/UIManager.h"
#include "tests/game/battle/BattleScene.h"

class AudioManager;
struct ConfigItem;

// A resumed run (so the ground starts empty) of a level without waves whose coins count three
// times, with the shipped item rows and pickup templates, and a sound manager over the recorder.
class PickupScene : public BattleScene {
  protected:
    PickupScene();

    // A pickup of the row lying at `at`, as the drop manager makes one.
    static BaseItem* Lay(int itemId, eng::Vec2 at, std::any args = {});
    static BaseItem* Lay(const ConfigItem& row, eng::Vec2 at, std::any args = {});
    static std::vector<BaseItem*> Ground();
    static bool Spawned(const BaseItem* item);
    // The queued dialogs of that screen, in queue order.
    static std::vector<UIManager::OpenDialogData> Queued(UIID id);
    int PlaysOf(const char* clip) const { return static_cast<int>(recorder->PlaysOf(clip).size()); }

    eng::RecordingAudioBackend* recorder = nullptr;
    AudioManager* audio = nullptr;
};

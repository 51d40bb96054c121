#pragma once

#include <deque>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/TipType.h"
#include "game/foundation/util/SceneSingleton.h"

namespace eng {
class RectTransform;
}
class BaseTip;
struct ConfigTip;

// Floating tips from the "Tips" pool: damage numbers, heals, coins, the critical and flash-kill
// marks, and the full-screen warning before a boss or a big wave.
class TipsManager : public SceneSingleton<TipsManager> {
  public:
    // A tip of that kind at pos (screen pixels from the screen's centre, local to the tip root)
    // showing args; a kind without a row shows nothing.
    void ShowTip(TipType tipType, eng::Vec2 pos, std::string_view args);
    void ShowTip(TipType tipType, eng::Vec2 pos, int number);
    void Despawn(BaseTip* tip);
    static const ConfigTip* ConfigTipByType(TipType tipType);

    // Tips shown and not yet returned, the oldest first.
    const std::deque<BaseTip*>& TipsList() const { return tipsList; }

    void ReadFields(const eng::Fields& fields) override;

    // Scene objects beside the manager; they live as long as it does.
    eng::RectTransform* tipRoot = nullptr;
    eng::RectTransform* tipFullRoot = nullptr;

  private:
    BaseTip* Spawn(const ConfigTip& config);

    // Tips of a kind last equally long, so they mostly leave from the front: taking one out costs
    // nothing however many float at once.
    std::deque<BaseTip*> tipsList;
    static constexpr std::string_view poolName = "Tips";
};

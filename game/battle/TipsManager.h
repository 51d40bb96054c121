#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/LabelBatch.h"
#include "game/battle/TipType.h"
#include "game/foundation/audio/AudioType.h"
#include "game/foundation/util/SceneSingleton.h"

namespace eng {
class Pool;
class RectTransform;
}  // namespace eng
class BaseTip;
struct ConfigTip;

// Floating tips from the "Tips" pool: damage numbers, heals, coins, the critical and flash-kill
// marks, and the full-screen warning before a boss or a big wave.
//
// A kind whose template is nothing but a tip showing a text (no skeleton, no other picture) is
// shown as a label of one batch under the tip root instead of an object of its own: it looks the
// same, lasts the template's duration and plays its sound, at a fraction of the cost, which
// matters when thousands of damage numbers float at once. Such tips are in Labels, not TipsList.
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
    // The labels showing of a kind drawn as labels; null for the other kinds, and before the
    // kind was first shown.
    const eng::LabelBatch* Labels(TipType tipType) const;

    void ReadFields(const eng::Fields& fields) override;

    // Scene objects beside the manager; they live as long as it does.
    eng::RectTransform* tipRoot = nullptr;
    eng::RectTransform* tipFullRoot = nullptr;

  private:
    // How a row's tips are shown: as labels of the batch when it is set, else as objects.
    struct Kind {
        int id = 0;
        std::string path;
        eng::Weak<eng::LabelBatch> labels;
        std::string text;  // the template's own, for tips shown without one
        AudioType audioType = AudioType::None;
    };

    // ShowTip with the text to show, moved into a label rather than copied.
    void Show(TipType tipType, eng::Vec2 pos, std::string&& args);
    // Null when the row's template does not load.
    const Kind* KindOf(const ConfigTip& config);
    // The batch for a plain text tip, styled as the template's text; null for any other tip.
    eng::LabelBatch* MakeLabels(eng::Pool& pool, const ConfigTip& config, Kind& kind);
    BaseTip* Spawn(const ConfigTip& config);

    // Tips of a kind last equally long, so they mostly leave from the front: taking one out costs
    // nothing however many float at once.
    std::deque<BaseTip*> tipsList;
    std::vector<Kind> kinds;
    static constexpr std::string_view poolName = "Tips";
};

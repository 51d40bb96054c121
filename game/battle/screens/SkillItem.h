#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
struct ConfigSkill;
enum class BigSkillType : int;

// One skill shown in a cell: an offer of the level-up dialog, or an owned skill on the pause
// screen. Its stars count the levels: an offer shows the level it would reach (that star
// blinks), the pause list the level owned. Each part is optional in the cell's template.
class SkillItem : public eng::Behaviour {
  public:
    static constexpr float kBlinkSeconds = 0.5f;

    eng::Text* textTitle = nullptr;
    eng::Text* textDesc = nullptr;
    eng::Image* ImageIcon = nullptr;
    std::vector<eng::Image*> StarIcons;
    // The row shown; null for an empty cell (nothing left to offer).
    const ConfigSkill* Config = nullptr;

    // Raised by the cell's button with the row the cell showed when it was pressed.
    eng::Event<const ConfigSkill*> onStudySkill;

    // The owned skills a list of the group shows, in the book's order; the active list starts with
    // the weapon.
    static std::vector<const ConfigSkill*> OwnedRows(BigSkillType group);

    void Init(const ConfigSkill* configSkill, bool isSkillDialog);
    // The player took this cell's offer.
    void OnStudySkill();

    void ReadFields(const eng::Fields& fields) override;

  private:
    void ShowStars(int index, bool blinkLast);
};

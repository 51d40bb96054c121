#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/battle/BaseTip.h"

namespace eng {
class SkeletonGraphic;
class Text;
}  // namespace eng

// A tip with a text (the number or message it was shown with) and, when its template has one, a
// UI skeleton whose animation sets how long it stays.
class NormalTip : public BaseTip {
  public:
    void Show(std::string_view args) override;

    void ReadFields(const eng::Fields& fields) override;

    std::string animName = "skill";
    eng::Weak<eng::SkeletonGraphic> skeletonGraphic;
    eng::Weak<eng::Text> Text;
};

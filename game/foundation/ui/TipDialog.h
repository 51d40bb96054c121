#pragma once

#include <string>

#include "game/foundation/ui/BaseUI.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

struct TipDialogData {
    std::string TitleText;
};

// A one-line notice that floats up and closes itself. Opening it again while it floats starts the
// float over with the new text.
class TipDialog : public BaseUI {
  public:
    eng::Text* Title = nullptr;
    eng::Transform* root = nullptr;

    void Open(std::optional<UIArgs> args) override;
    void UpdateUI() override {}
    void ReadFields(const eng::Fields& fields) override;
};

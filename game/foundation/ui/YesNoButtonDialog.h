#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/foundation/ui/BaseUI.h"

namespace eng {
class Text;
}

struct YesNoButtonDialogData {
    std::string Title;
    std::string Desc;
    std::string YesButtonText;
    std::function<void()> YesButtonAction;
    std::string NoButtonText;
    std::function<void()> NoButtonAction;
};

// A question with a yes and a no button; either closes the dialog, then runs its own action.
class YesNoButtonDialog : public BaseUI {
  public:
    eng::Text* titleTxt = nullptr;
    eng::Text* descTxt = nullptr;
    eng::Text* yesButtonText = nullptr;
    eng::Text* noButtonText = nullptr;

    void Open(std::optional<UIArgs> args) override;
    void UpdateUI() override;
    void OnYesClick();
    void OnNoClick();
    void ReadFields(const eng::Fields& fields) override;

  private:
    // Closes the dialog, then runs the action taken from `slot`.
    void Answer(std::function<void()>& slot);

    std::optional<YesNoButtonDialogData> data;
    std::function<void()> yesButtonAction;
    std::function<void()> noButtonAction;
};

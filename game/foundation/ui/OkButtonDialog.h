#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/foundation/ui/BaseUI.h"

namespace eng {
class Text;
}

struct OkButtonDialogData {
    std::string Title;
    std::string Desc;
    std::string ButtonText;
    std::function<void()> ButtonAction;
};

// A message with one button; the button closes the dialog, then runs the opener's action.
class OkButtonDialog : public BaseUI {
  public:
    eng::Text* titleTxt = nullptr;
    eng::Text* descTxt = nullptr;
    eng::Text* okButtonText = nullptr;

    void Open(std::optional<UIArgs> args) override;
    void UpdateUI() override;
    void OnOkClick();
    void ReadFields(const eng::Fields& fields) override;

  private:
    std::optional<OkButtonDialogData> data;
    std::function<void()> action;
};

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/foundation/ui/BaseUI.h"
#include "game/foundation/ui/FocusView.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class GameLevelItemData;

// The level select: every level (the daily instance's too) on a carousel; an unlocked level can
// be chosen as the one the home screen starts, a locked one names the level that opens it.
class GameLevelUI : public BaseUI {
  public:
    eng::Text* TitleText = nullptr;
    eng::Text* DescText = nullptr;
    FocusView* scrollView = nullptr;
    eng::GameObject* SelectBtn = nullptr;
    eng::Text* lockedTip = nullptr;
    ItemDataList GameLevelItemDataList;
    std::shared_ptr<GameLevelItemData> data;

    void Open(std::optional<UIArgs> args) override;
    void UpdateUI() override;
    void OnSelectionChanged(int index);
    void OnSelectClick();
    void OnBackClick();

    void ReadFields(const eng::Fields& fields) override;

  private:
    void BackHome();
};

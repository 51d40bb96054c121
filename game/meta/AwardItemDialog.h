#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/ui/BaseUI.h"
#include "game/meta/AwardCellList.h"
#include "game/meta/AwardItemData.h"

namespace eng {
class RectTransform;
class Text;
class Transform;
}  // namespace eng
class AwardItemCell;

// The award popup: what was just granted, under a title and a description.
class AwardItemDialog : public BaseUI {
  public:
    eng::Text* titleText = nullptr;
    eng::Text* descText = nullptr;
    AwardCellList cells;
    std::optional<AwardItemData> Datas;

    void UpdateUI() override;
    void OnOKBtnClick();
    void ReadFields(const eng::Fields& fields) override;
};

// The preview bubble: what a reward box holds, shown above the point that was tapped, as wide
// as its items and kept on the screen.
class AwardItemTipDialog : public BaseUI {
  public:
    AwardCellList cells;
    eng::RectTransform* WindowRoot = nullptr;
    std::optional<AwardItemData> Datas;

    void UpdateUI() override;
    void OnOKBtnClick();
    void ReadFields(const eng::Fields& fields) override;

  private:
    void FitAndKeepOnScreen();
};

// Takes the award record of an opening into `datas`; false when there is nothing to show.
bool ReadAward(const std::optional<UIArgs>& args, std::optional<AwardItemData>& datas);

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/ui/BaseUI.h"
#include "game/meta/AwardItemData.h"

namespace eng {
class RectTransform;
class Text;
class Transform;
}  // namespace eng
class AwardItemCell;

// The cells of an award dialog: copies of the cell template under the root, made as more items
// come and kept; the ones beyond the items shown are hidden.
class AwardCellList {
  public:
    std::string AwardItemCellTemplate;
    eng::Transform* AwardItemCellRoot = nullptr;
    std::vector<AwardItemCell*> AwardItemCellList;

    void Show(const std::vector<ItemCellData>& items, const std::string& owner);
    // The size of the rows of cells shown.
    eng::Vec2 ShownSize() const;
    void ReadFields(const eng::Fields& fields);

  private:
    std::size_t ShownCount() const;
    bool Grow(std::size_t count, const std::string& owner);
    // Rows of up to four, centred on the root (there is no layout component to place them).
    void Place();
};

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

#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/foundation/ui/CellView.h"
#include "game/foundation/ui/ViewContext.h"

namespace eng {
class VirtualGrid;
}

// A vertical grid or list of cells over the engine's virtual grid on the same object. Selecting
// moves the highlight first and scrolls afterwards, so a cell already in view shows its state at
// once; each kind scrolls to the selection with its own timing and easing.
class ScrollCellView : public CellView {
  public:
    // Ignored outside the items; the same index scrolls again without refreshing the cells.
    void SelectCell(int index);
    // Stores a new selection and refreshes the cells in view.
    void UpdateSelection(int index);
    eng::TweenHandle ScrollTo(int index, float duration, eng::Ease easing, Alignment alignment);
    void JumpTo(int index, Alignment alignment);

    float PaddingTop() const;
    float PaddingBottom() const;
    void SetPaddingTop(float value);
    void SetPaddingBottom(float value);

    void Awake() override;

  protected:
    ScrollCellView(float selectDuration, eng::Ease selectEase)
        : selectDuration(selectDuration), selectEase(selectEase) {}

    // Replaces the items and refills the cells in view.
    void Fill(ItemDataList newItems);
    // The virtual grid on the object, wired to this view on first use; null (logged) without one.
    eng::VirtualGrid* Grid();
    const eng::VirtualGrid* LaidOutGrid() const { return grid; }
    // Sets the spacing between cells and lays them out again.
    void SetCellSpacing(eng::Vec2 spacing);

  private:
    // Lays the cells out again after a padding or spacing changed.
    void Relayout();

    float selectDuration;
    eng::Ease selectEase;
    eng::VirtualGrid* grid = nullptr;
};

// A grid of item cells (equipment, backpack items, rewards).
class GridView final : public ScrollCellView {
  public:
    GridView() : ScrollCellView(0.4f, eng::Ease::InOutQuint) {}

    // Screens select again after filling: the selection is kept.
    void UpdateContents(ItemDataList newItems) { Fill(std::move(newItems)); }

    float SpacingX() const;
    float SpacingY() const;
    void SetSpacingX(float value);
    void SetSpacingY(float value);

  protected:
    ViewContext& Context() override { return context; }
    const ViewContext& Context() const override { return context; }

  private:
    GridContext context;
};

// A vertical list of rows.
class ListView final : public ScrollCellView {
  public:
    ListView() : ScrollCellView(0.35f, eng::Ease::OutCubic) {}

    void UpdateData(ItemDataList newItems) { Fill(std::move(newItems)); }

    float Spacing() const;
    void SetSpacing(float value);

  protected:
    ViewContext& Context() override { return context; }
    const ViewContext& Context() const override { return context; }

  private:
    ListContext context;
};

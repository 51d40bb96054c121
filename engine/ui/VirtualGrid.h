#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CellPool.h"

namespace eng {

class RectTransform;
class ScrollRect;

// A vertical list or grid of `count` items in the content of the ScrollRect on the same object,
// with cells only for the rows in view: cells leaving the view are reused for the items coming
// in. Columns fit the content's width (at least one) unless set; a list is a grid of one column.
// Cells are copies of the cell template, placed from the content's top left; the content is
// anchored to the viewport's top and its anchored y is the scroll distance.
class VirtualGrid : public Behaviour {
  public:
    // The cells: how new ones are made (a copy of the "cellTemplate" template by default).
    CellPool cells;
    // Fills a cell for an item; called whenever a cell takes an item and on RefreshVisibleCells.
    std::function<void(GameObject& cell, int index)> onCellUpdate;

    Vec2 cellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { cellSize_ = size; }
    void SetPadding(float top, float bottom, float left = 0) {
        paddingTop_ = top, paddingBottom_ = bottom, paddingLeft_ = left;
    }
    void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
    float paddingTop() const { return paddingTop_; }
    float paddingBottom() const { return paddingBottom_; }
    float paddingLeft() const { return paddingLeft_; }
    Vec2 spacing() const { return spacing_; }
    // 0: as many as fit the content's width.
    void SetColumns(int columns) { fixedColumns_ = columns; }
    int columns() const;

    // Sets the number of items: sizes the content, keeps the scroll position where it can and
    // refills the cells in view.
    void SetCount(int count);
    int count() const { return count_; }
    void RefreshVisibleCells();

    // Scrolls so that the item's row sits at `alignment` of the view: 0 top, 0.5 middle, 1 bottom
    // (as far as the content allows); a new scroll replaces one under way.
    TweenHandle ScrollTo(int index, float duration, Ease ease, float alignment);
    void JumpTo(int index, float alignment);
    // The scroll distance from the top that puts the item at the alignment.
    float ScrollOffsetFor(int index, float alignment) const;

    // The cell showing the item, or null when it is not in view.
    GameObject* CellAt(int index) const { return cells.At(index); }
    // Where the item's cell sits: its top-left corner relative to the content's top left (y down
    // is negative).
    Vec2 CellPosition(int index) const;

    void Awake() override;
    void LateUpdate(float dt) override;
    void ReadFields(const Fields& fields) override;

  private:
    // The ScrollRect on the object, found (and its content anchored to the top) on first use.
    ScrollRect* Scroller();
    float RowPitch() const { return cellSize_.y + spacing_.y; }
    float ContentHeight() const;
    float ViewHeight() const;
    float Scroll() const;
    void SetScroll(float offset);
    void UpdateCells(bool refreshAll);
    void OnScrolled(Vec2 normalizedPosition);
    void Place(GameObject& cell, int index);

    ScrollRect* scroll_ = nullptr;
    Vec2 cellSize_{100, 100};
    float paddingTop_ = 0, paddingBottom_ = 0, paddingLeft_ = 0;
    Vec2 spacing_{};
    int fixedColumns_ = 0;
    int count_ = 0;
    float laidOutScroll_ = -1;
};

// The one-column form: a vertical list of equal cells.
class VirtualList final : public VirtualGrid {
  public:
    VirtualList() { SetColumns(1); }
    void ReadFields(const Fields& fields) override;
};

}  // namespace eng

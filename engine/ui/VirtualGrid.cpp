/*
 * Shows a long grid or list by keeping cell objects only for the rows in view. SetCount sizes the
 * scrolled content as if every cell existed, and UpdateCells works out the visible rows from the
 * scroll offset, releases cells outside them, then acquires, places and fills the rest. Scrolling,
 * jumps and tweens all lead back to UpdateCells. Scroller connects the ScrollRect on first use, so
 * calls may come before Awake.
 */
#include "engine/ui/VirtualGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/system/Log.h"
#include "engine/tween/TweenValue.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

int VirtualGrid::columns() const {
    if (fixedColumns_ > 0) return fixedColumns_;
    const RectTransform* content = scroll_ ? scroll_->content() : nullptr;
    float width = content ? content->size().x - paddingLeft_ : 0;
    // The last column has no gap after it, so one spacing is added to the width. For width 320,
    // cells of 100 and gaps of 10, 330 / 110 gives 3 columns where 320 / 110 would give 2.
    int fit = static_cast<int>(std::floor((width + spacing_.x) / (cellSize_.x + spacing_.x)));
    // Never below 1, since callers divide by the result.
    return std::max(1, fit);
}

float VirtualGrid::ContentHeight() const {
    // Rounds up to count a partly filled row: 10 cells in 3 columns make (10 + 2) / 3 = 4 rows,
    // with 3 gaps between them.
    int rows = (count_ + columns() - 1) / columns();
    float cells = rows > 0 ? rows * cellSize_.y + (rows - 1) * spacing_.y : 0;
    return paddingTop_ + cells + paddingBottom_;
}

float VirtualGrid::ViewHeight() const {
    const RectTransform* view = scroll_ ? scroll_->viewport() : nullptr;
    return view ? view->size().y : 0;
}

float VirtualGrid::Scroll() const {
    return scroll_ ? scroll_->contentPosition().y : 0;
}

void VirtualGrid::SetScroll(float offset) {
    if (!scroll_) return;
    scroll_->StopMovement();
    scroll_->SetContentPosition({scroll_->contentPosition().x, offset});
    UpdateCells(false);
}

Vec2 VirtualGrid::CellPosition(int index) const {
    int cols = columns();
    int row = index / cols, col = index % cols;
    // Y is negative because rows run down from the content's top edge. In 3 columns, index 4 is
    // row 1, column 1.
    return {paddingLeft_ + col * (cellSize_.x + spacing_.x), -(paddingTop_ + row * RowPitch())};
}

// Alignment 0 puts the row at the top of the view, 1 at the bottom and 0.5 in the middle. A row
// top of 550, a view of 400 and cells of 100 give 550 - 0.5 * 300 = 400. The result is clamped so
// the view stays within the content.
float VirtualGrid::ScrollOffsetFor(int index, float alignment) const {
    int row = std::clamp(index, 0, std::max(0, count_ - 1)) / columns();
    float rowTop = paddingTop_ + row * RowPitch();
    float offset = rowTop - alignment * (ViewHeight() - cellSize_.y);
    return std::clamp(offset, 0.0f, std::max(0.0f, ContentHeight() - ViewHeight()));
}

// The end offset is worked out once, here, so a later SetCount does not move it.
TweenHandle VirtualGrid::ScrollTo(int index, float duration, Ease ease, float alignment) {
    if (!Scroller()) return {};
    scroll_->StopMovement();
    return TweenValue<float>(
               this, *this, TweenKind::AnchoredPosition, [this] { return Scroll(); },
               [this](float y) {
                   if (!scroll_->isDragging()) SetScroll(y);  // a finger on the list takes over
               },
               ScrollOffsetFor(index, alignment), duration)
        .SetEase(ease);
}

void VirtualGrid::JumpTo(int index, float alignment) {
    Scroller();
    // Ends a running ScrollTo, which uses the same target and kind; its next step would otherwise
    // undo the jump.
    if (TweenManager* m = TweenManager::Current()) m->Kill(this, TweenKind::AnchoredPosition);
    SetScroll(ScrollOffsetFor(index, alignment));
}

void VirtualGrid::SetCount(int count) {
    count_ = std::max(0, count);
    Scroller();
    RectTransform* content = scroll_ ? scroll_->content() : nullptr;
    if (!content) return;
    content->SetSizeDelta({content->sizeDelta().x, ContentHeight()});
    // Content that got shorter may end above the current offset, so the scroll is pulled back. If
    // it now fits the view, the limit is 0.
    float limit = std::max(0.0f, ContentHeight() - ViewHeight());
    if (Scroll() > limit) SetScroll(limit);
    cells.ReleaseAll();
    UpdateCells(true);
}

void VirtualGrid::RefreshVisibleCells() {
    UpdateCells(true);
}

void VirtualGrid::Place(GameObject& cell, int index) {
    if (RectTransform* r = AsRect(cell.transform())) {
        // Anchors and pivot go to the top left corner, the point CellPosition measures from.
        r->SetAnchors({0, 1}, {0, 1});
        r->SetPivot({0, 1});
        r->SetSizeDelta(cellSize_);
        r->SetAnchoredPosition(CellPosition(index));
    }
}

void VirtualGrid::UpdateCells(bool refreshAll) {
    if (!scroll_ || !scroll_->content()) return;
    float scroll = Scroll();
    laidOutScroll_ = scroll;
    int cols = columns();
    int rows = (count_ + cols - 1) / cols;
    // This empty range stays when there are no rows or the pitch isn't positive; every cell is
    // then released and the division is avoided.
    int first = 0, last = -1;
    if (rows > 0 && RowPitch() > 0) {
        float view = ViewHeight();
        // The first row is the one whose bottom edge lies past the scroll offset, the last the one
        // whose top lies before the view's end. With a pitch of 110, cells of 100, no padding,
        // offset 250 and view 300, first is floor(150 / 110) + 1 = 2 and last is ceil(550 / 110) -
        // 1 = 4. Row 5 starts exactly at 550 and is left out.
        first =
            std::max(0, static_cast<int>(std::floor((scroll - paddingTop_ - cellSize_.y) / RowPitch())) + 1);
        last =
            std::min(rows - 1, static_cast<int>(std::ceil((scroll + view - paddingTop_) / RowPitch())) - 1);
    }
    int firstIndex = first * cols;
    int lastIndex = std::min(count_ - 1, (last + 1) * cols - 1);
    cells.ReleaseOutside(firstIndex, lastIndex);
    for (int index = firstIndex; index <= lastIndex; ++index) {
        bool fresh = false;
        GameObject* cell = cells.Acquire(index, *scroll_->content(), name(), fresh);
        if (!cell) return;
        if (fresh) Place(*cell, index);
        // Cells that stay in view are filled again only on a full refresh, so plain scrolling
        // calls onCellUpdate just for new ones.
        if ((fresh || refreshAll) && onCellUpdate)
            Guarded("cell update", name(), [&] { onCellUpdate(*cell, index); });
    }
}

void VirtualGrid::OnScrolled(Vec2) {
    UpdateCells(false);
}

ScrollRect* VirtualGrid::Scroller() {
    if (scroll_ || !owner()) return scroll_;
    scroll_ = gameObject().GetComponent<ScrollRect>();
    if (!scroll_) {
        Log::Error("VirtualGrid \"" + name() + "\" needs a ScrollRect on its object");
        return nullptr;
    }
    scroll_->onValueChanged.Add(this, &VirtualGrid::OnScrolled);
    if (RectTransform* content = scroll_->content()) {
        // The content spans its parent's width and hangs from the top edge, so added rows extend
        // it downwards and offset 0 shows the first row.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, ContentHeight()});
        content->SetAnchoredPosition({0, 0});
    }
    return scroll_;
}

void VirtualGrid::Awake() {
    Scroller();
}

void VirtualGrid::LateUpdate(float) {
    // Catches a content position that changed without UpdateCells having run for it.
    if (Scroll() != laidOutScroll_) UpdateCells(false);
}

void VirtualGrid::ReadFields(const Fields& fields) {
    cells.ReadTemplate(fields, name());
    fields.Get("cellSize", cellSize_);
    fields.Get("paddingTop", paddingTop_);
    fields.Get("paddingBottom", paddingBottom_);
    fields.Get("paddingLeft", paddingLeft_);
    // A list gives one spacing (between rows), a grid [x, y].
    if (fields.Has("spacing") && fields.json()["spacing"].is_number()) {
        fields.Get("spacing", spacing_.y);
    } else {
        fields.Get("spacing", spacing_);
    }
    fields.Get("columns", fixedColumns_);
}

void VirtualList::ReadFields(const Fields& fields) {
    VirtualGrid::ReadFields(fields);
    // Set after the base has read its fields, so a "columns" value in the template has no effect
    // on a list.
    SetColumns(1);
}

}  // namespace eng

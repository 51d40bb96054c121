/*
 * Drives a virtual grid from a list of items, with selection, scrolling and spacing on top. Most
 * calls reach the grid through Grid(), which finds and wires it on first use, so a view can be
 * filled before its Awake. Layout setters change the grid and then call Relayout.
 */
#include "game/foundation/ui/ScrollCellView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/VirtualGrid.h"
#include "game/foundation/log/Log.h"

void ScrollCellView::Awake() {
    Grid();
}

eng::VirtualGrid* ScrollCellView::Grid() {
    // Without an owner there is no object to search yet, so the lookup is left for a later call.
    if (grid || !owner()) return grid;
    grid = gameObject().GetComponent<eng::VirtualGrid>();
    if (!grid) {
        Log::Error(name() + " needs a VirtualGrid or VirtualList on its object");
        return nullptr;
    }
    InitializeNewCells(grid->cells);
    grid->onCellUpdate = [this](eng::GameObject& cell, int index) { FillCell(cell, index); };
    return grid;
}

void ScrollCellView::Fill(ItemDataList newItems) {
    items = std::move(newItems);
    if (eng::VirtualGrid* g = Grid()) g->SetCount(ItemCount());
}

void ScrollCellView::SelectCell(int index) {
    if (!InRange(index)) return;
    UpdateSelection(index);
    // Runs even when the index was already selected, so selecting it again brings the cell back to
    // the middle.
    ScrollTo(index, selectDuration, selectEase, Alignment::Middle);
}

void ScrollCellView::UpdateSelection(int index) {
    // The cells are refreshed only on a change, since each one reads its highlight from the
    // context.
    if (index == Context().SelectedIndex) return;
    Context().SelectedIndex = index;
    if (eng::VirtualGrid* g = Grid()) g->RefreshVisibleCells();
}

eng::TweenHandle ScrollCellView::ScrollTo(int index, float duration, eng::Ease easing, Alignment alignment) {
    eng::VirtualGrid* g = Grid();
    return g ? g->ScrollTo(index, duration, easing, ToFraction(alignment)) : eng::TweenHandle{};
}

void ScrollCellView::JumpTo(int index, Alignment alignment) {
    if (eng::VirtualGrid* g = Grid()) g->JumpTo(index, ToFraction(alignment));
}

void ScrollCellView::Relayout() {
    // Setting the unchanged count again makes the grid take up the new padding or spacing.
    if (eng::VirtualGrid* g = Grid()) g->SetCount(g->count());
}

float ScrollCellView::PaddingTop() const {
    // Const, so it does not look the grid up: the result is 0 until Grid() has found one.
    return grid ? grid->paddingTop() : 0;
}

float ScrollCellView::PaddingBottom() const {
    return grid ? grid->paddingBottom() : 0;
}

void ScrollCellView::SetPaddingTop(float value) {
    // The grid takes its paddings together, so the other two are passed back unchanged.
    if (eng::VirtualGrid* g = Grid()) g->SetPadding(value, g->paddingBottom(), g->paddingLeft());
    Relayout();
}

void ScrollCellView::SetPaddingBottom(float value) {
    if (eng::VirtualGrid* g = Grid()) g->SetPadding(g->paddingTop(), value, g->paddingLeft());
    Relayout();
}

void ScrollCellView::SetCellSpacing(eng::Vec2 spacing) {
    if (eng::VirtualGrid* g = Grid()) g->SetSpacing(spacing);
    Relayout();
}

float GridView::SpacingX() const {
    return LaidOutGrid() ? LaidOutGrid()->spacing().x : 0;
}

float GridView::SpacingY() const {
    return LaidOutGrid() ? LaidOutGrid()->spacing().y : 0;
}

void GridView::SetSpacingX(float value) {
    // Spacing is set as a pair, so the current Y goes along: (4, 6) with a new X of 10 becomes
    // (10, 6).
    SetCellSpacing({value, SpacingY()});
}

void GridView::SetSpacingY(float value) {
    SetCellSpacing({SpacingX(), value});
}

float ListView::Spacing() const {
    return LaidOutGrid() ? LaidOutGrid()->spacing().y : 0;
}

void ListView::SetSpacing(float value) {
    SetCellSpacing({0, value});
}

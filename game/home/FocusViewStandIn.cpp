/*
 * Connects a list of items to the engine carousel and keeps one selected index that the cells
 * share through the context. Carousel callbacks bind a cell to its index before filling or moving
 * it. Taps and carousel selection changes both end in the same update, which refreshes the cells
 * and tells the listener.
 */
#include "game/home/FocusViewStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Carousel.h"

void FocusView::Awake() {
    scroller = gameObject().GetComponent<eng::Carousel>();
    context.OnCellClicked = [this](int index) { SelectCell(index); };
    if (!scroller) return;
    scroller->cells.onCreated = [](eng::GameObject& cell) {
        if (Cell* view = cell.GetComponent<Cell>()) view->Initialize();
    };
    scroller->onCellUpdate = [this](eng::GameObject& cell, int index) {
        Cell* view = Bound(cell, index);
        // A missing item leaves the cell's content as it was, though the cell is already bound to
        // the index.
        if (view && index >= 0 && index < static_cast<int>(items.size()) && items[index])
            view->UpdateContent(*items[index]);
    };
    scroller->onCellPosition = [this](eng::GameObject& cell, int index, float position) {
        if (Cell* view = Bound(cell, index))
            view->UpdatePosition(position, cell.transform().localPosition().x);
    };
    scroller->onSelectionChanged.Add([this](int index) { UpdateSelection(index); });
}

Cell* FocusView::Bound(eng::GameObject& cell, int index) {
    Cell* view = cell.GetComponent<Cell>();
    if (view) view->Bind(&context, index);
    return view;
}

void FocusView::UpdateData(ItemDataList newItems) {
    items = std::move(newItems);
    if (!scroller) return;
    scroller->SetCount(static_cast<int>(items.size()));
    scroller->RefreshVisibleCells();
}

void FocusView::SelectCell(int index) {
    if (index < 0 || index >= static_cast<int>(items.size()) || index == context.SelectedIndex) return;
    // Selecting before scrolling means that a later report of this same index from the carousel is
    // ignored.
    UpdateSelection(index);
    if (scroller) scroller->ScrollTo(static_cast<float>(index), kScrollSeconds, eng::Ease::OutCubic);
}

void FocusView::UpdateSelection(int index) {
    if (index == context.SelectedIndex) return;
    // Stored before the refresh and the callback, so both see the new index and a nested call with
    // it returns at once.
    context.SelectedIndex = index;
    if (scroller) scroller->RefreshVisibleCells();
    if (onSelectionChanged) onSelectionChanged(index);
}

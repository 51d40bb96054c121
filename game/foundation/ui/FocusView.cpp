/*
 * Joins a carousel to a list of items and keeps one selection for both. Taps enter through
 * SelectCell, which also scrolls, while the carousel's own selection changes go straight to
 * UpdateSelection. Both meet there, where the index is stored, the cells are refreshed and the
 * listener is told.
 */
#include "game/foundation/ui/FocusView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/ui/Cell.h"

namespace {

constexpr float kSelectDuration = 0.35f;

}  // namespace

void FocusView::Awake() {
    Initialize();
}

void FocusView::Initialize() {
    // A second call returns here, so the carousel's selection event is not subscribed twice.
    if (scroller) return;
    scroller = gameObject().GetComponent<eng::Carousel>();
    if (!scroller) {
        Log::Error(name() + " needs a Carousel on its object");
        return;
    }
    context.OnCellClicked = [this](int index) { SelectCell(index); };
    InitializeNewCells(scroller->cells);
    scroller->onCellUpdate = [this](eng::GameObject& cell, int index) { FillCell(cell, index); };
    scroller->onCellPosition = [this](eng::GameObject& cell, int, float normalized) {
        PlaceCell(cell, normalized);
    };
    scroller->onSelectionChanged.Add([this](int index) { UpdateSelection(index); });
}

void FocusView::UpdateData(ItemDataList newItems) {
    items = std::move(newItems);
    selectionReported = false;
    if (scroller) scroller->SetCount(ItemCount());
}

void FocusView::SelectCell(int index) {
    // With 5 items, SelectNextCell at index 4 asks for 5 and is ignored.
    if (!InRange(index) || (index == context.SelectedIndex && selectionReported)) return;
    // Stored before the scroll starts, so the carousel reporting this same index afterwards is
    // dropped as already reported.
    UpdateSelection(index);
    if (scroller) scroller->ScrollTo(static_cast<float>(index), kSelectDuration, eng::Ease::OutCubic);
}

void FocusView::UpdateSelection(int index) {
    if (index == context.SelectedIndex && selectionReported) return;
    context.SelectedIndex = index;
    selectionReported = true;
    if (scroller) scroller->RefreshVisibleCells();
    if (onSelectionChanged) onSelectionChanged(index);
}

void FocusView::OnSelectionChanged(std::function<void(int)> callback) {
    onSelectionChanged = std::move(callback);
}

void FocusView::PlaceCell(eng::GameObject& made, float normalizedPosition) const {
    Cell* cell = made.GetComponent<Cell>();
    if (!cell) return;
    const eng::RectTransform* rect = eng::AsRect(made.transform());
    eng::Vec2 at = rect ? rect->anchoredPosition() : eng::Vec2{};
    // Only the callback set in Initialize calls this, after the scroller was found, so it needs no
    // null check.
    cell->UpdatePosition(normalizedPosition, scroller->horizontal() ? at.x : at.y);
}

#pragma once

#include <functional>

#include "game/foundation/ui/CellView.h"
#include "game/foundation/ui/ViewContext.h"

namespace eng {
class Carousel;
}

// A snapping carousel of cells over the engine's carousel on the same object. A tap on a cell, a
// swipe that comes to rest and a call from code all select the same way, and each new selection
// is reported once.
class FocusView final : public CellView {
  public:
    // The carousel on the object (found when the view wakes).
    eng::Carousel* scroller = nullptr;

    // Wires the cells' taps, the carousel's movement and its resting place to this view.
    void Initialize();
    // Replaces the items and rebuilds the cells. The selection is kept, but the next selection
    // of it is reported again: the new items are news to whoever shows them.
    void UpdateData(ItemDataList newItems);
    // Ignored outside the items and for the current selection; otherwise highlights it, then
    // scrolls there.
    void SelectCell(int index);
    // Stores a new selection, refreshes the cells and reports it.
    void UpdateSelection(int index);
    void OnSelectionChanged(std::function<void(int)> callback);
    void SelectNextCell() { SelectCell(SelectedIndex() + 1); }
    void SelectPrevCell() { SelectCell(SelectedIndex() - 1); }

    void Awake() override;

  protected:
    ViewContext& Context() override { return context; }
    const ViewContext& Context() const override { return context; }

  private:
    void PlaceCell(eng::GameObject& cell, float normalizedPosition) const;

    FocusContext context;
    std::function<void(int)> onSelectionChanged;
    // False after a refill until the selection is reported for the new items.
    bool selectionReported = false;
};

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/profile/ItemData.h"

namespace eng {
class Carousel;
class GameObject;
}  // namespace eng

// Stand-in until the list views land, with their names and calls, so that the real ones replace
// this file: the snapping carousel of the level cards over the engine's Carousel.

// The records of a list view, one per cell.
using ItemDataList = std::vector<std::shared_ptr<ItemData>>;

// Shared by the carousel and its cells: the selected index and the cell-click callback.
struct FocusContext {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

// The component on the root of a carousel cell's template.
class Cell : public eng::Behaviour {
  public:
    // Once, when the view makes the cell.
    virtual void Initialize() {}
    virtual void UpdateContent(const ItemData& /*itemData*/) {}
    // The cell's place in the view (0 one end, 1 the other) and its offset along the axis.
    virtual void UpdatePosition(float /*normalizedPosition*/, float /*localPosition*/) {}

    int Index() const { return index; }
    const FocusContext* Context() const { return context; }
    // Lets the view know which item was tapped.
    void OnCellClick() {
        if (context && context->OnCellClicked) context->OnCellClicked(index);
    }
    void Bind(FocusContext* viewContext, int itemIndex) {
        context = viewContext;
        index = itemIndex;
    }

  private:
    FocusContext* context = nullptr;
    int index = -1;
};

class FocusView : public eng::Behaviour {
  public:
    static constexpr float kScrollSeconds = 0.35f;

    eng::Carousel* scroller = nullptr;

    const ItemDataList& Items() const { return items; }
    int SelectedIndex() const { return context.SelectedIndex; }
    void UpdateData(ItemDataList newItems);
    // Ignored out of range or when already selected; moves the highlight, then scrolls there.
    void SelectCell(int index);
    // A new index is stored, the cells refreshed and the selection callback told.
    void UpdateSelection(int index);
    void OnSelectionChanged(std::function<void(int)> callback) { onSelectionChanged = std::move(callback); }
    void SelectNextCell() { SelectCell(SelectedIndex() + 1); }
    void SelectPrevCell() { SelectCell(SelectedIndex() - 1); }

    void Awake() override;

  private:
    Cell* Bound(eng::GameObject& cell, int index);

    ItemDataList items;
    FocusContext context;
    std::function<void(int)> onSelectionChanged;
};

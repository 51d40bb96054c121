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

// Shared by the carousel and its cells: the selected index and the cell-click callback.
struct FocusContext {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

// A carousel cell; Index is the item it shows.
class FocusCell : public eng::Behaviour {
  public:
    FocusContext* Context = nullptr;
    int Index = -1;

    virtual void Initialize() {}
    virtual void UpdateContent(ItemData& /*item*/) {}
    // The cell's normalized place in the view (0 one end, 1 the other).
    virtual void UpdatePosition(float /*position*/) {}
};

class FocusView : public eng::Behaviour {
  public:
    static constexpr float kScrollSeconds = 0.35f;

    eng::Carousel* scroller = nullptr;
    FocusContext Context;
    std::vector<std::shared_ptr<ItemData>> Items;

    void UpdateData(std::vector<std::shared_ptr<ItemData>> items);
    // Ignored out of range or when already selected; moves the highlight, then scrolls there.
    void SelectCell(int index);
    // A new index is stored, the cells refreshed and the selection callback told.
    void UpdateSelection(int index);
    void OnSelectionChanged(std::function<void(int)> callback) { onSelectionChanged = std::move(callback); }
    void SelectNextCell() { SelectCell(Context.SelectedIndex + 1); }
    void SelectPrevCell() { SelectCell(Context.SelectedIndex - 1); }

    void ReadFields(const eng::Fields& fields) override;
    void Awake() override;

  private:
    FocusCell* CellOf(eng::GameObject& cell, int index);

    std::function<void(int)> onSelectionChanged;
};

#pragma once

#include "engine/core/Component.h"

class ItemData;
struct ViewContext;

// The component on the root of a list view's cell template. The view binds a cell to its item
// before each refresh, so a cell can tell whether it is the selected one when it fills itself.
class Cell : public eng::Behaviour {
  public:
    // Once, when the view makes the cell.
    virtual void Initialize() {}
    // Whenever the cell takes an item and when the view refreshes; subclasses fill themselves
    // from the records they know.
    virtual void UpdateContent(const ItemData& /*itemData*/) {}
    // A carousel cell's place in the view (0 one end, 1 the other) and its offset along the axis,
    // after the carousel has placed it.
    virtual void UpdatePosition(float /*normalizedPosition*/, float /*localPosition*/) {}

    int Index() const { return index; }
    const ViewContext* Context() const { return context; }
    bool IsSelected() const;

    // The cell's button: lets the view know which item was tapped.
    void OnCellClick();

    void Bind(ViewContext* viewContext, int itemIndex) {
        context = viewContext;
        index = itemIndex;
    }

  private:
    ViewContext* context = nullptr;
    int index = -1;
};

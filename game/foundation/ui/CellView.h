#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/ui/ViewContext.h"

namespace eng {
class CellPool;
class GameObject;
}  // namespace eng
class ItemData;

// The records of a list view, one per cell.
using ItemDataList = std::vector<std::shared_ptr<ItemData>>;

// What the grid, the list and the carousel share: the items, the context their cells read and
// the binding of a cell to its item.
class CellView : public eng::Behaviour {
  public:
    const ItemDataList& Items() const { return items; }
    int ItemCount() const { return static_cast<int>(items.size()); }
    int SelectedIndex() const { return Context().SelectedIndex; }
    // What a tap on a cell calls, with the cell's index.
    void OnCellClicked(std::function<void(int)> callback);

  protected:
    virtual ViewContext& Context() = 0;
    virtual const ViewContext& Context() const = 0;
    bool InRange(int index) const { return index >= 0 && index < ItemCount(); }
    // New cells initialize themselves once.
    void InitializeNewCells(eng::CellPool& cells);
    // Binds the cell to the item and lets it fill itself.
    void FillCell(eng::GameObject& cell, int index);

    ItemDataList items;
};

/*
 * Binds pooled cells to the view's items and passes tap callbacks through the shared context.
 * InitializeNewCells sets up each cell as the pool makes it; FillCell runs later for each index
 * shown.
 */
#include "game/foundation/ui/CellView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/CellPool.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/ItemData.h"
#include "game/foundation/ui/Cell.h"
#include "game/foundation/ui/ViewContext.h"

void CellView::OnCellClicked(std::function<void(int)> callback) {
    Context().OnCellClicked = std::move(callback);
}

void CellView::InitializeNewCells(eng::CellPool& cells) {
    cells.onCreated = [this](eng::GameObject& made) {
        if (Cell* cell = made.GetComponent<Cell>()) {
            cell->Initialize();
        } else {
            Log::Warning("cell template of " + name() + " has no Cell");
        }
    };
}

void CellView::FillCell(eng::GameObject& made, int index) {
    Cell* cell = made.GetComponent<Cell>();
    if (!cell || !InRange(index)) return;
    // Bound first, so UpdateContent can already ask IsSelected; a null item skips only the
    // filling.
    cell->Bind(&Context(), index);
    if (items[index]) cell->UpdateContent(*items[index]);
}

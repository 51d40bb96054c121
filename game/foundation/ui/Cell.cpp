/*
 * Turns an alignment into a fraction from 0 to 1 and links a cell to its view's shared context.
 */
#include "game/foundation/ui/Cell.h"

#include "game/foundation/ui/ViewContext.h"

float ToFraction(Alignment alignment) {
    switch (alignment) {
        case Alignment::Upper:
            return 0.0f;
        case Alignment::Lower:
            return 1.0f;
        case Alignment::Middle:
        default:
            return 0.5f;
    }
}

bool Cell::IsSelected() const {
    // An unbound cell has index -1 and never counts as selected.
    return context && index >= 0 && context->SelectedIndex == index;
}

void Cell::OnCellClick() {
    if (context && context->OnCellClicked) context->OnCellClicked(index);
}

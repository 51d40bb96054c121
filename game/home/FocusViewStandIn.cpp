#include "game/home/FocusViewStandIn.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Carousel.h"

void FocusView::ReadFields(const eng::Fields& fields) {
    fields.Ref("scroller", scroller);
}

void FocusView::Awake() {
    if (!scroller) scroller = gameObject().GetComponent<eng::Carousel>();
    Context.OnCellClicked = [this](int index) { SelectCell(index); };
    if (!scroller) return;
    scroller->cells.onCreated = [this](eng::GameObject& cell) {
        if (FocusCell* focus = cell.GetComponent<FocusCell>()) {
            focus->Context = &Context;
            focus->Initialize();
        }
    };
    scroller->onCellUpdate = [this](eng::GameObject& cell, int index) {
        FocusCell* focus = CellOf(cell, index);
        if (focus && index >= 0 && index < static_cast<int>(Items.size()) && Items[index])
            focus->UpdateContent(*Items[index]);
    };
    scroller->onCellPosition = [this](eng::GameObject& cell, int index, float position) {
        if (FocusCell* focus = CellOf(cell, index)) focus->UpdatePosition(position);
    };
    scroller->onSelectionChanged.Add([this](int index) { UpdateSelection(index); });
}

FocusCell* FocusView::CellOf(eng::GameObject& cell, int index) {
    FocusCell* focus = cell.GetComponent<FocusCell>();
    if (focus) focus->Index = index;
    return focus;
}

void FocusView::UpdateData(std::vector<std::shared_ptr<ItemData>> items) {
    Items = std::move(items);
    if (!scroller) return;
    scroller->SetCount(static_cast<int>(Items.size()));
    scroller->RefreshVisibleCells();
}

void FocusView::SelectCell(int index) {
    if (index < 0 || index >= static_cast<int>(Items.size()) || index == Context.SelectedIndex) return;
    UpdateSelection(index);
    if (scroller) scroller->ScrollTo(static_cast<float>(index), kScrollSeconds, eng::Ease::OutCubic);
}

void FocusView::UpdateSelection(int index) {
    if (index == Context.SelectedIndex) return;
    Context.SelectedIndex = index;
    if (scroller) scroller->RefreshVisibleCells();
    if (onSelectionChanged) onSelectionChanged(index);
}

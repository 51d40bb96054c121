#include "game/foundation/ui/OkButtonDialog.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/ui/Text.h"
#include "game/foundation/ui/DialogTexts.h"

void OkButtonDialog::Open(std::optional<UIArgs> args) {
    ReadRecord(args, "OkButtonDialogData", data);
    // Each opening brings its own action (or none), so an earlier opener's action never runs for
    // a later one.
    action = data ? data->ButtonAction : nullptr;
    BaseUI::Open(std::move(args));
}

void OkButtonDialog::UpdateUI() {
    if (!data) return;
    SetTextOr(titleTxt, data->Title, "Tip");
    SetTextOr(descTxt, data->Desc, {});
    SetTextOr(okButtonText, data->ButtonText, "OK");
}

void OkButtonDialog::OnOkClick() {
    // Taken before it runs, so an action that opens this dialog again keeps the new action.
    CloseThen(std::exchange(action, nullptr));
}

void OkButtonDialog::ReadFields(const eng::Fields& fields) {
    fields.Ref("titleTxt", titleTxt);
    fields.Ref("descTxt", descTxt);
    fields.Ref("okButtonText", okButtonText);
}

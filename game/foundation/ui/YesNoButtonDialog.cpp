#include "game/foundation/ui/YesNoButtonDialog.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/ui/Text.h"
#include "game/foundation/ui/DialogTexts.h"

void YesNoButtonDialog::Open(std::optional<UIArgs> args) {
    ReadRecord(args, "YesNoButtonDialogData", data);
    // Each opening brings its own actions (or none): an answer the player never gave to an
    // earlier question must not run for a later one.
    yesButtonAction = data ? data->YesButtonAction : nullptr;
    noButtonAction = data ? data->NoButtonAction : nullptr;
    BaseUI::Open(std::move(args));
}

void YesNoButtonDialog::UpdateUI() {
    if (!data) return;
    SetTextOr(titleTxt, data->Title, "Tip");
    SetTextOr(descTxt, data->Desc, {});
    SetTextOr(yesButtonText, data->YesButtonText, "OK");
    SetTextOr(noButtonText, data->NoButtonText, "Cancel");
}

void YesNoButtonDialog::OnYesClick() {
    Answer(yesButtonAction);
}

void YesNoButtonDialog::OnNoClick() {
    Answer(noButtonAction);
}

void YesNoButtonDialog::Answer(std::function<void()>& slot) {
    // Taken before the close: closing may open the next queued question, which brings its own.
    CloseThen(std::exchange(slot, nullptr));
}

void YesNoButtonDialog::ReadFields(const eng::Fields& fields) {
    fields.Ref("titleTxt", titleTxt);
    fields.Ref("descTxt", descTxt);
    fields.Ref("yesButtonText", yesButtonText);
    fields.Ref("noButtonText", noButtonText);
}

#include "game/foundation/ui/TipDialog.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

void TipDialog::Open(std::optional<UIArgs> args) {
    std::optional<TipDialogData> data;
    ReadRecord(args, "TipDialogData", data);
    if (data && Title && root) {
        Title->SetText(data->TitleText);
        root->SetLocalPosition({0, 0, 0});
        // A new float replaces the running one, whose end then never closes the new tip early.
        eng::LocalMoveTo(*root, {0, 30, 0}, 1.0f).OnComplete([this] { Close(); });
    }
    BaseUI::Open(std::move(args));
}

void TipDialog::ReadFields(const eng::Fields& fields) {
    fields.Ref("Title", Title);
    fields.Ref("root", root);
}

/*
 * Puts a text on a label, falling back to a localized default only when a key is given.
 */
#include "game/foundation/ui/DialogTexts.h"

#include "engine/ui/Text.h"
#include "game/foundation/localization/Localization.h"

void SetTextOr(eng::Text* label, const std::string& text, std::string_view defaultKey) {
    if (!label) return;
    if (!text.empty() || defaultKey.empty()) {
        label->SetText(text);
    } else {
        label->SetText(Localization::GetString(defaultKey));
    }
}

/*
 * Localizes a label once, at start; without a Text on the same object nothing happens, and a
 * missing font or an empty textID leaves that part of the label as it was.
 */
#include "game/foundation/ui/UIText.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/Localization.h"

namespace {

// The table writes line breaks as the two characters backslash and n.
std::string WithLineBreaks(std::string text) {
    // The break takes one character at the found position, so the search resumes right after it.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void UIText::ReadFields(const eng::Fields& fields) {
    fields.Get("textID", textID);
    fields.Get("DoNotSetFont", DoNotSetFont);
}

void UIText::Start() {
    eng::Text* label = gameObject().GetComponent<eng::Text>();
    if (!label) return;
    if (!DoNotSetFont) {
        if (auto font = Localization::CurrentFont()) label->SetFont(std::move(font));
    }
    if (!textID.empty()) label->SetText(WithLineBreaks(Localization::GetString(textID)));
}

/*
 * Holds a line of text and whether it is being edited. Setting, typing and erasing change the
 * text, refresh the display through Show, then raise onValueChanged. Selection starts an edit if
 * the field is interactable; submitting, deselecting or disabling ends it through EndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace eng {

void InputField::SetText(std::string text) {
    // The limit counts characters, so it is turned into a byte length before cutting; zero or less
    // means no limit. The content type is not checked here.
    if (characterLimit_ > 0) text.resize(utf8::PrefixBytes(text, static_cast<std::size_t>(characterLimit_)));
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

bool InputField::Accepts(std::string_view character) const {
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x20)
        return false;  // controls, "\n"
    if (characterLimit_ > 0 && utf8::Length(text_) >= static_cast<std::size_t>(characterLimit_)) return false;
    if (contentType_ == ContentType::Standard) return true;
    // A multi-byte character becomes '\0', which matches nothing below, so number fields refuse
    // it.
    char c = character.size() == 1 ? character[0] : '\0';
    if (c >= '0' && c <= '9') return true;
    if (c == '-') return text_.empty();
    return c == '.' && contentType_ == ContentType::DecimalNumber && text_.find('.') == std::string::npos;
}

void InputField::OnTextInput(std::string_view utf8Text) {
    if (!focused_) return;
    std::string before = text_;
    for (std::size_t i = 0; i < utf8Text.size();) {
        std::size_t next = i + utf8::PrefixBytes(utf8Text.substr(i), 1);
        std::string_view character = utf8Text.substr(i, next - i);
        // Each character is appended before the next is tested, because Accepts looks at the text
        // so far: "1.2.3" typed into an empty decimal field leaves "1.23".
        if (Accepts(character)) text_.append(character);
        i = next;
    }
    if (text_ == before) return;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::OnBackspace() {
    if (!focused_ || text_.empty()) return;
    utf8::PopBack(text_);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::OnSubmit() {
    if (!focused_) return;
    // Clearing the selection keeps it in step with the focus; a field that isn't the selected
    // object ends its edit directly.
    if (EventSystem* events = EventSystem::Current(); events && events->selected() == &gameObject()) {
        events->SetSelected(nullptr);  // ends the edit through OnDeselect
    } else {
        EndEdit();
    }
}

void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deselects or disables the field cannot raise
    // onEndEdit again.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Show() {
    if (textComponent_) textComponent_->SetText(text_);
    if (placeholder_) placeholder_->SetEnabled(text_.empty());
}

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::ReadFields(const Fields& fields) {
    Selectable::ReadFields(fields);
    // Stored without Show or onValueChanged; Awake does the showing.
    fields.Get("text", text_);
    fields.Get("characterLimit", characterLimit_);
    fields.Get("contentType", contentType_);
    fields.Ref("textComponent", textComponent_);
    fields.Ref("placeholder", placeholder_);
}

}  // namespace eng

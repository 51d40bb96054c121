#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Graphic;
class Text;

// A single line of typed text. A press focuses it (when interactable); typed text, backspace and
// return go to it while focused; pressing elsewhere or return ends the edit. Its text shows in
// the text component, the placeholder only while it is empty.
class InputField : public Selectable,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
  public:
    enum class ContentType : int { Standard = 0, IntegerNumber = 1, DecimalNumber = 2 };

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool isFocused() const { return focused_; }
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type) { contentType_ = type; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;

    void Awake() override;
    void OnDisable() override;
    void ReadFields(const Fields& fields) override;

  private:
    // Whether the character (its UTF-8 bytes) may follow the text typed so far.
    bool Accepts(std::string_view character) const;
    void Show();
    void EndEdit();

    std::string text_;
    Text* textComponent_ = nullptr;
    Graphic* placeholder_ = nullptr;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
};

}  // namespace eng

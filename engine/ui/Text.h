#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Font;

// A label in its rectangle: font, size (canvas units), colour, alignment, wrapping at the
// rectangle's width and line breaks at "\n".
class Text final : public Graphic {
  public:
    Text() : Graphic(Color{0.196f, 0.196f, 0.196f, 1}) {}
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

    // Width and height the text takes (wrapped at the rectangle's width when wrapping); zero
    // without a font.
    Vec2 preferredSize() const;

    void Draw(DrawList& list, const Affine2D& toScreen, float groupAlpha) const override;
    void ReadFields(const Fields& fields) override;

  private:
    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
};

}  // namespace eng

/*
 * Turns a label's stored settings into a measured size or a draw command. ReadFields fills the
 * settings from a template, preferredSize measures with them, and Draw copies them into a TextDraw
 * for the draw list. Without a font both have nothing to work on: the size is zero and nothing is
 * drawn.
 */
#include "engine/ui/Text.h"

#include "engine/core/Fields.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Text::~Text() = default;

Vec2 Text::preferredSize() const {
    if (!font_) return {};
    const RectTransform* rt = rectTransform();
    // A maximum width of 0 is passed when wrapping is off or there is no rectangle.
    float maxWidth = wrap_ && rt ? rt->rect().width : 0;
    return MeasureText(*font_, fontSize_, text_, maxWidth, lineSpacing_);
}

void Text::Draw(DrawList& list, const Affine2D& toScreen, float groupAlpha) const {
    const RectTransform* rt = rectTransform();
    if (!rt || !font_ || text_.empty()) return;
    TextDraw draw;
    draw.font = font_.get();
    draw.fontSize = fontSize_;
    draw.text = text_;
    draw.color = DrawColor(groupAlpha);
    if (draw.color.a <= 0) return;
    draw.rect = rt->rect();
    draw.alignment = alignment_;
    draw.wrap = wrap_;
    draw.lineSpacing = lineSpacing_;
    draw.toScreen = toScreen;
    list.DrawText(draw);
}

void Text::ReadFields(const Fields& fields) {
    Graphic::ReadFields(fields);
    fields.Get("text", text_);
    std::string font;
    if (fields.Get("font", font) && !font.empty()) {
        // A failed load leaves font_ null, while an absent or empty "font" keeps the font already
        // set.
        font_ = Resources::Load<Font>(font);
        if (!font_) Log::Error("Text \"" + name() + "\": font \"" + font + "\" not found");
    }
    fields.Get("fontSize", fontSize_);
    fields.Get("alignment", alignment_);
    fields.Get("wrap", wrap_);
    fields.Get("lineSpacing", lineSpacing_);
}

}  // namespace eng

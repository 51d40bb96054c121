#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

class Font;

// A piece of a line drawn with one font (the line's font or a fallback).
struct TextRun {
    const Font* font = nullptr;
    std::string text;
    float x = 0;  // from the line's left edge
    float width = 0;
};

struct TextLine {
    std::string text;
    std::vector<TextRun> runs;
    float width = 0;
};

// Text broken into lines. All lengths are in the units of the font size asked for.
struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;       // the widest line
    float height = 0;      // lines * lineHeight
    float lineHeight = 0;  // font line height * line spacing
};

// Breaks text at '\n' and, when maxWidth > 0, where a line would grow past maxWidth: at spaces,
// between Chinese characters, and inside a word only when the word alone is too wide.
TextLayout LayoutText(const Font& font, float fontSize, std::string_view text, float maxWidth = 0,
                      float lineSpacing = 1);
// The same from the cache of layouts, without a copy: valid only until the next layout call.
const TextLayout& CachedTextLayout(const Font& font, float fontSize, std::string_view text,
                                   float maxWidth = 0, float lineSpacing = 1);

// The size of the laid-out text (for the UI's preferred sizes).
Vec2 MeasureText(const Font& font, float fontSize, std::string_view text, float maxWidth = 0,
                 float lineSpacing = 1);

// Where each line's left edge and top sit inside `rect` for an alignment.
Vec2 LineOrigin(const TextLayout& layout, std::size_t lineIndex, const Rect& rect, TextAnchor alignment);

}  // namespace eng

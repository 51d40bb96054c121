/*
 * Breaks UTF-8 text into lines that fit a width, and splits each line into runs of one font with
 * their positions and widths. Compute decodes the text into glyphs, cuts it into paragraphs at
 * newlines, lets BreakParagraph choose the line ends and MakeLine measure the runs. LayoutText and
 * MeasureText both go through CachedTextLayout, which keeps results by font, sizes and text.
 * LineOrigin then places a finished line inside a rectangle.
 */
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/render/Font.h"

namespace eng {
namespace {

struct Glyph {
    char32_t codepoint;
    std::size_t begin, end;  // bytes in the text
};

// Malformed bytes become U+FFFD, one per byte, so the text still lays out.
std::vector<Glyph> Decode(std::string_view text) {
    std::vector<Glyph> glyphs;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one. For C3 A9 the length is 2, the lead leaves 0x03, and the next byte makes (0x03 <<
        // 6) | 0x29 = 0xE9.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        char32_t cp = length == 1   ? lead
                      : length == 2 ? lead & 0x1F
                      : length == 3 ? lead & 0x0F
                                    : lead & 0x07;
        // Checked before the loop below, which would otherwise read past the end of a text cut off
        // mid-character.
        bool ok = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Just the lead byte is consumed, so decoding resumes at the very next byte and a good
        // character there is not lost.
        if (!ok) {
            length = 1;
            cp = 0xFFFD;
        }
        glyphs.push_back({cp, i, i + static_cast<std::size_t>(length)});
        i += static_cast<std::size_t>(length);
    }
    return glyphs;
}

// Chinese, Japanese and Korean text may break between any two characters.
bool BreaksAround(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

// In pixels at the whole size px, before scaling. BreakParagraph adds these up to find line ends,
// while the widths kept in the layout come from RunWidth, which measures a run as a whole.
float Advance(const Font& font, int px, char32_t cp) {
    TTF_Font* face = font.FontFor(cp).Face(px);
    int advance = 0;
    if (!face ||
        TTF_GlyphMetrics32(face, static_cast<Uint32>(cp), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return 0;
    return static_cast<float>(advance);
}

float RunWidth(const Font& font, int px, const std::string& text) {
    TTF_Font* face = font.Face(px);
    int w = 0, h = 0;
    if (!face || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// A line of glyphs [first, last) split into runs of one font each; spaces keep the run's font.
TextLine MakeLine(const Font& font, int px, float scale, std::string_view text,
                  const std::vector<Glyph>& glyphs, std::size_t first, std::size_t last) {
    TextLine line;
    // A blank line stays in the layout with no runs and zero width. The return also keeps
    // glyphs[first] from being read past the end.
    if (first >= last) return line;
    line.text = std::string(text.substr(glyphs[first].begin, glyphs[last - 1].end - glyphs[first].begin));
    float x = 0;
    std::size_t runStart = first;
    const Font* runFont = &font.FontFor(glyphs[first].codepoint);
    // Closes the run [runStart, end) and moves x past it. The range must not be empty, which holds
    // because the loop starts one glyph after the first.
    auto flush = [&](std::size_t end) {
        TextRun run;
        run.font = runFont;
        run.text =
            std::string(text.substr(glyphs[runStart].begin, glyphs[end - 1].end - glyphs[runStart].begin));
        run.x = x;
        run.width = RunWidth(*runFont, px, run.text) * scale;
        x += run.width;
        line.runs.push_back(std::move(run));
    };
    for (std::size_t i = first + 1; i < last; ++i) {
        const char32_t cp = glyphs[i].codepoint;
        if (cp == U' ' && runFont->HasGlyph(cp)) continue;
        const Font* f = &font.FontFor(cp);
        if (f == runFont) continue;
        flush(i);
        runStart = i;
        runFont = f;
    }
    flush(last);
    line.width = x;
    return line;
}

// Fills lines greedily: glyphs are added until one overflows, then the line ends at the last break
// opportunity and the next starts there. Appends at least one line, even for an empty paragraph. A
// maxWidth of zero or less turns wrapping off.
void BreakParagraph(const Font& font, int px, float scale, std::string_view text,
                    const std::vector<Glyph>& glyphs, std::size_t first, std::size_t last, float maxWidth,
                    std::vector<TextLine>& out) {
    if (maxWidth <= 0) {
        out.push_back(MakeLine(font, px, scale, text, glyphs, first, last));
        return;
    }
    // Advances are unscaled, so the limit is brought to their units: at font size 20.4, px is 20
    // and scale 1.02, and a maxWidth of 102 becomes 100.
    const float limit = maxWidth / scale;
    std::size_t start = first;
    while (true) {
        float width = 0;
        std::size_t breakAt = start;  // a line may end right before this glyph
        std::size_t i = start;
        for (; i < last; ++i) {
            const char32_t cp = glyphs[i].codepoint;
            // Noted before the width test, so that when this very glyph overflows, the line can
            // end right in front of it.
            if (i > start && BreaksAround(cp)) breakAt = i;
            const float advance = Advance(font, px, cp);
            // Spaces may hang over the limit, as they are trimmed at a break. Requiring i > start
            // puts at least one glyph on a line, without which a very narrow width would loop
            // forever.
            if (cp != U' ' && i > start && width + advance > limit) break;
            width += advance;
            if (cp == U' ' || BreaksAround(cp)) breakAt = i + 1;
        }
        if (i >= last) {
            out.push_back(MakeLine(font, px, scale, text, glyphs, start, last));
            return;
        }
        // With advances of 1 and a limit of 5, "ab cdef" overflows at "e" with breakAt at 3,
        // giving "ab" and then "cdef". With a limit of 3, "cdef" has no break and is cut into
        // "cde" and "f".
        std::size_t end = breakAt > start ? breakAt : i;  // a word wider than the line is cut
        std::size_t trimmed = end;
        while (trimmed > start && glyphs[trimmed - 1].codepoint == U' ')
            --trimmed;
        out.push_back(MakeLine(font, px, scale, text, glyphs, start, trimmed));
        start = end;
        while (start < last && glyphs[start].codepoint == U' ')
            ++start;
        if (start >= last) return;
    }
}

TextLayout Compute(const Font& font, float fontSize, std::string_view text, float maxWidth,
                   float lineSpacing) {
    // Glyphs are measured at a whole pixel size of at least 1, and scale brings the results back
    // to the size asked for: 0.3 rounds to 0, is raised to 1 and gets a scale of 0.3.
    const int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    const float scale = fontSize > 0 ? fontSize / static_cast<float>(px) : 1.0f;
    TextLayout layout;
    layout.lineHeight = static_cast<float>(font.LineHeight(px)) * scale * lineSpacing;
    const std::vector<Glyph> glyphs = Decode(text);
    std::size_t paragraph = 0;
    // Runs one step past the last glyph to close the final paragraph: "a\n" makes two lines and an
    // empty text one.
    for (std::size_t i = 0; i <= glyphs.size(); ++i) {
        if (i < glyphs.size() && glyphs[i].codepoint != U'\n') continue;
        BreakParagraph(font, px, scale, text, glyphs, paragraph, i, maxWidth, layout.lines);
        paragraph = i + 1;
    }
    for (const auto& line : layout.lines)
        layout.width = std::max(layout.width, line.width);
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

struct LayoutCache {
    std::unordered_map<std::string, TextLayout> entries;
};

// The raw bytes of the font's address and the three floats, then the text. The prefix has a fixed
// length, so no separator is needed to keep different inputs apart.
std::string CacheKey(const Font& font, float fontSize, std::string_view text, float maxWidth,
                     float lineSpacing) {
    std::string key(sizeof(const Font*) + 3 * sizeof(float), '\0');
    const Font* f = &font;
    std::memcpy(key.data(), &f, sizeof f);
    std::memcpy(key.data() + sizeof f, &fontSize, sizeof(float));
    std::memcpy(key.data() + sizeof f + sizeof(float), &maxWidth, sizeof(float));
    std::memcpy(key.data() + sizeof f + 2 * sizeof(float), &lineSpacing, sizeof(float));
    key.append(text);
    return key;
}

}  // namespace

const TextLayout& CachedTextLayout(const Font& font, float fontSize, std::string_view text, float maxWidth,
                                   float lineSpacing) {
    // Labels are laid out again every frame with the same values, so the results are kept; the
    // cache is dropped whole when it grows large (counters and timers make many texts).
    static LayoutCache cache;
    constexpr std::size_t kMaxEntries = 4096;
    std::string key = CacheKey(font, fontSize, text, maxWidth, lineSpacing);
    if (auto it = cache.entries.find(key); it != cache.entries.end()) return it->second;
    // Cleared before the insertion, so the new entry survives. References handed out earlier die
    // here, though plain insertions leave them valid: a caller must not hold one across another
    // layout call.
    if (cache.entries.size() >= kMaxEntries) cache.entries.clear();
    return cache.entries.emplace(std::move(key), Compute(font, fontSize, text, maxWidth, lineSpacing))
        .first->second;
}

// Returns a copy, which outlives a clearing of the cache.
TextLayout LayoutText(const Font& font, float fontSize, std::string_view text, float maxWidth,
                      float lineSpacing) {
    return CachedTextLayout(font, fontSize, text, maxWidth, lineSpacing);
}

Vec2 MeasureText(const Font& font, float fontSize, std::string_view text, float maxWidth, float lineSpacing) {
    const TextLayout& layout = CachedTextLayout(font, fontSize, text, maxWidth, lineSpacing);
    return {layout.width, layout.height};
}

Vec2 LineOrigin(const TextLayout& layout, std::size_t lineIndex, const Rect& rect, TextAnchor alignment) {
    // Relies on TextAnchor counting row by row from the upper left: 5 gives column 2 and row 1,
    // the middle right.
    const int a = static_cast<int>(alignment);
    const int column = a % 3;  // left, centre, right
    const int row = a / 3;     // upper, middle, lower
    const float lineWidth = lineIndex < layout.lines.size() ? layout.lines[lineIndex].width : 0;
    const float x = column == 0   ? rect.xMin()
                    : column == 1 ? rect.xMin() + (rect.width - lineWidth) / 2
                                  : rect.xMax() - lineWidth;
    const float top = row == 0   ? rect.yMax()
                      : row == 1 ? rect.yMax() - (rect.height - layout.height) / 2
                                 : rect.yMin() + layout.height;
    return {x, top - layout.lineHeight * static_cast<float>(lineIndex)};
}

}  // namespace eng

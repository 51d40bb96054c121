#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// A TrueType font file, opened once per pixel size. Glyphs it lacks (Chinese in a Latin font) are
// taken from the fallback fonts: by default every other font in the asset root's "Fonts" folder.
class Font {
  public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // "Fonts/DejaVuSans" with .ttf, .ttc or .otf; null when no such file exists.
    static std::shared_ptr<Font> LoadResource(std::string_view path);
    static std::shared_ptr<Font> FromFile(std::filesystem::path file, std::string name);

    // Replaces the fallbacks every font uses (in order); by default the "Fonts" folder's others.
    static void SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks);

    const std::string& name() const { return name_; }
    // The face at a pixel size (at least 1), or null when the file cannot be opened (logged once).
    // Use it at once: a face not used for a while may be closed by a later call.
    TTF_Font* Face(int pixelSize) const;
    bool HasGlyph(char32_t codepoint) const;
    // The font that draws `codepoint`: this one, the first fallback that has it, else this one.
    const Font& FontFor(char32_t codepoint) const;

    int LineHeight(int pixelSize) const;
    int Ascent(int pixelSize) const;

  private:
    Font(std::filesystem::path file, std::string name);
    const std::vector<std::shared_ptr<Font>>& Fallbacks() const;

    std::filesystem::path file_;
    std::string name_;
    struct OpenFace {
        TTF_Font* font = nullptr;
        unsigned lastUse = 0;
    };
    mutable std::map<int, OpenFace> faces_;
    mutable unsigned useClock_ = 0;
    mutable bool reportedFailure_ = false;
};

}  // namespace eng

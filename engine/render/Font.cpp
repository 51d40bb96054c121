/*
 * Opens font files through SDL_ttf and answers metric and glyph questions about them. HasGlyph,
 * LineHeight and Ascent go through Face, which opens a pixel size on first request, keeps it for
 * reuse and closes the least recently used size when the table is full. FontFor asks the font
 * itself, then a fallback list shared by the whole process: the one given to SetFallbacks, or else
 * a scan of the asset root's font folder made on demand. The caches change inside const methods
 * without a lock, so calls belong on one thread.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <optional>

#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace eng {
namespace {

// The comparison is case-sensitive: "Title.ttf" counts, "Title.TTF" does not.
bool IsFontFile(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}
constexpr int kProbeSize = 16;  // glyph coverage does not depend on the size

bool EnsureTtf() {
    // The static runs its initializer once, so a failed start is logged once and not retried; from
    // then on Face stores null faces.
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("Fonts unavailable: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

struct FallbackState {
    // Unset and empty differ: an empty list means no fallbacks at all, while an unset one leads to
    // the folder scan.
    std::optional<std::vector<std::shared_ptr<Font>>> chosen;  // set by SetFallbacks
    std::filesystem::path scannedRoot;
    std::vector<std::shared_ptr<Font>> scanned;
    bool hasScanned = false;
};

FallbackState& Fallback() {
    static FallbackState state;
    return state;
}

// Every font file in the asset root's "Fonts" folder, by file name.
std::vector<std::shared_ptr<Font>> ScanFontFolder() {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With an error code, a missing folder gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Fonts", ec)) {
        if (entry.is_regular_file(ec) && IsFontFile(entry.path())) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the first match in FontFor the same from run
    // to run.
    std::sort(files.begin(), files.end());
    std::vector<std::shared_ptr<Font>> fonts;
    for (const auto& file : files)
        fonts.push_back(Resources::Load<Font>("Fonts/" + file.stem().string()));
    // FontFor dereferences every entry, so failed loads must not stay in the list.
    std::erase(fonts, nullptr);
    return fonts;
}

}  // namespace

Font::Font(std::filesystem::path file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}

Font::~Font() {
    for (auto& [size, face] : faces_) {
        // A size that failed to open is kept as a null entry.
        if (face.font) TTF_CloseFont(face.font);
    }
}

std::shared_ptr<Font> Font::LoadResource(std::string_view path) {
    auto file = Resources::FindFile(path, {".ttf", ".ttc", ".otf"});
    if (!file) return nullptr;
    // Read the stem before the path is moved from; the order of arguments within one call is not
    // fixed.
    std::string name = file->stem().string();
    return FromFile(std::move(*file), std::move(name));
}

std::shared_ptr<Font> Font::FromFile(std::filesystem::path file, std::string name) {
    return std::shared_ptr<Font>(new Font(std::move(file), std::move(name)));
}

// The list must hold no null entries, as FontFor does not check for them. Once set, even to an
// empty list, it replaces the folder scan.
void Font::SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks) {
    Fallback().chosen = std::move(fallbacks);
}

const std::vector<std::shared_ptr<Font>>& Font::Fallbacks() const {
    FallbackState& state = Fallback();
    if (state.chosen) return *state.chosen;
    // A changed asset root triggers a new scan; files added later under the same root are not
    // noticed.
    if (!state.hasScanned || state.scannedRoot != Resources::Root()) {
        state.hasScanned = true;
        state.scannedRoot = Resources::Root();
        state.scanned = ScanFontFolder();
    }
    return state.scanned;
}

TTF_Font* Font::Face(int pixelSize) const {
    // Scaling text (a button's press feedback, a tween) passes through many sizes: only the
    // sizes used last stay open.
    constexpr std::size_t kMaxOpenSizes = 16;
    pixelSize = std::max(1, pixelSize);
    if (auto it = faces_.find(pixelSize); it != faces_.end()) {
        it->second.lastUse = ++useClock_;
        return it->second.font;
    }
    // Make room before opening: with sizes 10 to 25 open and 10 used again last, asking for 26
    // closes 11. Any pointer to the closed face is then dangling. Null entries count towards the
    // limit too.
    if (faces_.size() >= kMaxOpenSizes) {
        auto oldest = std::min_element(faces_.begin(), faces_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        faces_.erase(oldest);
    }
    TTF_Font* face = EnsureTtf() ? TTF_OpenFont(file_.string().c_str(), pixelSize) : nullptr;
    if (!face && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error("Font " + name_ + ": cannot open " + file_.string() + ": " + TTF_GetError());
    }
    // A failure is stored as well, so the file is not opened again on each call while the entry
    // lasts.
    faces_[pixelSize] = {face, ++useClock_};
    return face;
}

// The probe size takes a slot like any other and may close another face, so ask this before
// fetching the face to draw with.
bool Font::HasGlyph(char32_t codepoint) const {
    TTF_Font* face = Face(kProbeSize);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(codepoint)) != 0;
}

const Font& Font::FontFor(char32_t codepoint) const {
    if (HasGlyph(codepoint)) return *this;
    for (const auto& fallback : Fallbacks()) {
        // The default scan can include this font, which has already been asked.
        if (fallback.get() != this && fallback->HasGlyph(codepoint)) return *fallback;
    }
    return *this;
}

// Without a face the pixel size stands in, at least 1, so text layout still gets a positive
// height.
int Font::LineHeight(int pixelSize) const {
    TTF_Font* face = Face(pixelSize);
    return face ? TTF_FontLineSkip(face) : std::max(1, pixelSize);
}

int Font::Ascent(int pixelSize) const {
    TTF_Font* face = Face(pixelSize);
    return face ? TTF_FontAscent(face) : std::max(1, pixelSize);
}

}  // namespace eng

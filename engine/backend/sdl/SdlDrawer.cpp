/*
 * Draws a recorded DrawList through an SDL renderer that the caller owns. Draw walks the commands
 * in order, sets the clip for each and passes it on by kind; sprites and text runs take their
 * textures from two caches, whose entries are stamped with the frame that last used them. Geometry
 * first tries CopyRect, a plain rectangle copy, and falls back to triangles when the shape is not
 * upright. Positions arrive with y pointing up and are flipped against screenHeight_, which Draw
 * sets before any helper reads it.
 */
#include "engine/backend/sdl/SdlDrawer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/system/Log.h"

namespace eng::sdl {
namespace {

Uint8 ToByte(float v) {
    // Adding a half rounds to the nearest step instead of truncating: 0.5 becomes 127.5 + 0.5 =
    // 128.
    return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Corners closer than this (in pixels, or in texture coordinates) count as the same.
constexpr float kEps = 1e-3f;

// A sprite drawn at its own size lands anywhere on the screen, and the float corners then give a
// width of 63.99997 or 64.00002 pixels. The software renderer truncates sizes, so such a copy would
// be scaled down by a pixel (and take SDL's slow scaling blit): a size that is nearly whole is whole.
float WholeIfNearly(float pixels) {
    const float whole = std::round(pixels);
    return std::fabs(pixels - whole) <= kEps ? whole : pixels;
}

std::string TextKey(const Font& font, int pixelSize, const std::string& text) {
    // The pointer and the size fill a fixed number of bytes, and a zero byte divides name from
    // text, so name "A" with text "Bc" cannot match name "AB" with text "c". The name also tells
    // apart a font that later occupies the same address under another name.
    std::string key(sizeof(const Font*) + sizeof(int), '\0');
    const Font* f = &font;
    std::memcpy(key.data(), &f, sizeof f);
    std::memcpy(key.data() + sizeof f, &pixelSize, sizeof pixelSize);
    key += font.name();
    key += '\0';
    key += text;
    return key;
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) {}

// Must run while the renderer still exists, since SDL frees a renderer's textures along with it
// and destroying them afterwards would touch freed memory.
SdlDrawer::~SdlDrawer() {
    for (auto& [id, cached] : sprites_)
        DestroyTexture(cached.texture);
    for (auto& [key, cached] : texts_)
        DestroyTexture(cached.texture);
}

void SdlDrawer::DestroyTexture(SDL_Texture* texture) {
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlDrawer::SpriteTexture(const Sprite& sprite) {
    auto it = sprites_.find(sprite.id());
    if (it == sprites_.end()) {
        CachedTexture cached;
        if (SDL_Surface* surface = sprite.surface()) {
            cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            if (!cached.texture) {
                Log::Error("Sprite " + sprite.name() + ": no texture: " + SDL_GetError());
            } else {
                SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
                cached.width = surface->w;
                cached.height = surface->h;
            }
        }
        // A failure is stored as well, so a sprite without a texture is not retried, or its error
        // logged again, on each draw while the entry lasts.
        it = sprites_.emplace(sprite.id(), cached).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

// Text is rendered in white and tinted when drawn, so one texture serves the same run in every
// colour. Null tells the caller to skip the run; the failed attempt stays in the cache like any
// other entry.
const SdlDrawer::CachedTexture* SdlDrawer::TextTexture(const Font& font, int pixelSize,
                                                       const std::string& text) {
    std::string key = TextKey(font, pixelSize, text);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        CachedTexture cached;
        TTF_Font* face = font.Face(pixelSize);
        SDL_Surface* surface =
            face ? TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (surface) {
            cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            cached.width = surface->w;
            cached.height = surface->h;
            SDL_FreeSurface(surface);
            if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        }
        it = texts_.emplace(std::move(key), cached).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void SdlDrawer::Draw(const DrawList& list, int screenWidth, int screenHeight) {
    ++frame_;
    screenHeight_ = screenHeight;
    (void)screenWidth;
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    for (const DrawCommand& command : list.recorded()) {
        if (!ApplyClip(command)) continue;
        switch (command.kind) {
            case DrawKind::Sprite:
            case DrawKind::Mesh:
                if (SDL_Texture* texture = command.sprite ? SpriteTexture(*command.sprite) : nullptr)
                    DrawTriangles(texture, list, command);
                break;
            case DrawKind::Fill:
                DrawTriangles(nullptr, list, command);
                break;
            case DrawKind::Text:
                DrawTextCommand(list, command);
                break;
            case DrawKind::Labels:
                DrawLabelsCommand(list, command);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Comes after the last command, so no texture is dropped between being looked up and being
    // drawn.
    if (frame_ % kIdleFrames == 0) Evict();
}

// Returns false when the clip has no area, and Draw then skips the command. Otherwise the edges
// move outward to whole pixels, so partly covered ones stay visible: on a screen 600 high, y from
// 100.5 to 200.25 gives a top of floor(399.75) = 399 and a bottom of ceil(499.5) = 500, hence a
// height of 101.
bool SdlDrawer::ApplyClip(const DrawCommand& command) {
    if (!command.clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    const Rect& c = *command.clip;
    if (c.width <= 0 || c.height <= 0) return false;
    const float h = static_cast<float>(screenHeight_);
    SDL_Rect rect;
    rect.x = static_cast<int>(std::floor(c.xMin()));
    rect.y = static_cast<int>(std::floor(h - c.yMax()));
    rect.w = static_cast<int>(std::ceil(c.xMax())) - rect.x;
    rect.h = static_cast<int>(std::ceil(h - c.yMin())) - rect.y;
    SDL_RenderSetClipRect(renderer_, &rect);
    return true;
}

// False means that the quad is rotated or skewed, in position or in texture coordinates, and the
// caller must draw triangles. True means that it is dealt with, which includes a quad too small to
// show anything.
bool SdlDrawer::CopyRect(SDL_Texture* texture, const DrawVertex (&quad)[4], SDL_Color color) {
    // quad: lower-left, lower-right, upper-right, upper-left as DrawList makes them (y up).
    const DrawVertex &a = quad[0], &b = quad[1], &c = quad[2], &d = quad[3];
    auto same = [](float p, float q) { return std::fabs(p - q) <= kEps; };
    if (!same(a.position.y, b.position.y) || !same(b.position.x, c.position.x) ||
        !same(c.position.y, d.position.y) || !same(d.position.x, a.position.x) || !same(a.uv.y, b.uv.y) ||
        !same(b.uv.x, c.uv.x) || !same(c.uv.y, d.uv.y) || !same(d.uv.x, a.uv.x))
        return false;
    const float x0 = a.position.x, x1 = b.position.x, y0 = a.position.y, y1 = d.position.y;
    // SDL places a rectangle by its top edge with y pointing down: on a screen 600 high, a quad
    // from y 100 to 164 starts at 600 - 164 = 436 and is 64 high.
    const SDL_FRect dst{std::min(x0, x1), static_cast<float>(screenHeight_) - std::max(y0, y1),
                        WholeIfNearly(std::fabs(x1 - x0)), WholeIfNearly(std::fabs(y1 - y0))};
    if (dst.w <= 0 || dst.h <= 0) return true;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float u0 = a.uv.x, u1 = b.uv.x, v0 = a.uv.y, v1 = d.uv.y;
    const float uMin = std::min(u0, u1), uMax = std::max(u0, u1), vMin = std::min(v0, v1),
                vMax = std::max(v0, v1);
    // v runs upward while texture rows run downward, so the top row comes from vMax: in a texture
    // 256 high, v from 0.75 to 1 selects 64 rows starting at row 0.
    const SDL_Rect src{static_cast<int>(std::lround(uMin * static_cast<float>(tw))),
                       static_cast<int>(std::lround((1 - vMax) * static_cast<float>(th))),
                       static_cast<int>(std::lround((uMax - uMin) * static_cast<float>(tw))),
                       static_cast<int>(std::lround((vMax - vMin) * static_cast<float>(th)))};
    if (src.w <= 0 || src.h <= 0) return true;
    int flip = SDL_FLIP_NONE;
    // Only a difference in direction mirrors the picture. With x running backwards and u forwards
    // the product is negative and the copy is flipped; with both backwards the two cancel out.
    if ((x1 - x0) * (u1 - u0) < 0) flip |= SDL_FLIP_HORIZONTAL;
    if ((y1 - y0) * (v1 - v0) < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

void SdlDrawer::DrawTriangles(SDL_Texture* texture, const DrawList& list, const DrawCommand& command) {
    const SDL_Color color = ToSdl(command.color);
    // Upright rectangles (nearly everything) go through the renderer's copy, which is far faster
    // than triangles on the software renderer.
    if (command.kind != DrawKind::Mesh && command.vertexCount == 4) {
        // CopyRect looks at corners and never at indices, so a Mesh is kept away from it even when
        // it has four vertices.
        const DrawVertex* v = &list.vertices()[command.firstVertex];
        const DrawVertex quad[4] = {v[0], v[1], v[2], v[3]};
        if (CopyRect(texture, quad, color)) return;
    }
    // Members reused from call to call, so their memory is not allocated again for each command.
    std::vector<SDL_Vertex>& vertices = vertexScratch_;
    std::vector<int>& indices = indexScratch_;
    vertices.clear();
    indices.clear();
    const float h = static_cast<float>(screenHeight_);
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
        const DrawVertex& v = list.vertices()[command.firstVertex + i];
        vertices.push_back({{v.position.x, h - v.position.y}, color, {v.uv.x, 1.0f - v.uv.y}});
    }
    // The list's indices count from its first vertex, but only this command's vertices were
    // copied: with firstVertex 100, index 102 becomes 2.
    for (std::uint32_t i = 0; i < command.indexCount; ++i)
        indices.push_back(static_cast<int>(list.indices()[command.firstIndex + i] - command.firstVertex));
    RenderGeometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                   static_cast<int>(indices.size()));
}

void SdlDrawer::RenderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
    // The vertex colours carry the tint; a copy may have left one on the texture.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
}

void SdlDrawer::DrawQuad(SDL_Texture* texture, const Vec2 (&corners)[4], Color color) {
    // corners: lower-left, lower-right, upper-right, upper-left (screen, y up)
    const SDL_Color c = ToSdl(color);
    const DrawVertex quad[4] = {
        {corners[0], {0, 0}}, {corners[1], {1, 0}}, {corners[2], {1, 1}}, {corners[3], {0, 1}}};
    if (CopyRect(texture, quad, c)) return;
    const float h = static_cast<float>(screenHeight_);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{quad[i].position.x, h - quad[i].position.y}, c, {quad[i].uv.x, 1.0f - quad[i].uv.y}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    RenderGeometry(texture, vertices, 4, indices, 6);
}

void SdlDrawer::DrawTextCommand(const DrawList& list, const DrawCommand& command) {
    const TextDraw& text = list.recordedTexts()[static_cast<std::size_t>(command.textIndex)];
    DrawTextBlock(text, text.rect, text.text, command.color);
}

void SdlDrawer::DrawLabelsCommand(const DrawList& list, const DrawCommand& command) {
    // Each label as its own text command would be drawn, in the batch's order and under its clip.
    const LabelRun& run = list.labelRuns()[static_cast<std::size_t>(command.textIndex)];
    for (const TextLabel& label : run.labels) {
        if (DrawList::Shows(run, label))
            DrawTextBlock(run.style, DrawList::LabelRect(run, label), label.text, command.color);
    }
}

// Lays the text out in screen pixels, then takes each run's corners back to the style's own units,
// where toScreen can place, rotate or skew them.
void SdlDrawer::DrawTextBlock(const TextDraw& style, const Rect& rect, std::string_view text, Color color) {
    const Affine2D& m = style.toScreen;
    // Glyphs are rasterised at their size on screen; the layout runs in those pixels.
    const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    // Rules out the division by a zero scale further down.
    if (scale <= 1e-6f || style.fontSize <= 0) return;
    const float screenSize = style.fontSize * scale;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(screenSize)));
    // Faces come in whole sizes, so the texture is stretched to make up the rest: 22.5 pixels uses
    // size 23 drawn at 22.5 / 23, about 0.978.
    const float perPixel = screenSize / static_cast<float>(pixelSize);
    const TextLayout& layout = CachedTextLayout(*style.font, screenSize, text,
                                                style.wrap ? rect.width * scale : 0, style.lineSpacing);
    const Rect box{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
    const int ascent = style.font->Ascent(pixelSize);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Vec2 origin = LineOrigin(layout, i, box, style.alignment);
        for (const TextRun& run : layout.lines[i].runs) {
            const CachedTexture* texture = TextTexture(*run.font, pixelSize, run.text);
            // Run positions come from the layout, so a run without a texture leaves a gap and the
            // others stay in place.
            if (!texture) continue;
            const float left = origin.x + run.x;
            // Lines up the baselines when a run uses another font: with ascents of 20 for the
            // style's font and 17 for the run's, the run's top sits 3 texture pixels lower.
            const float top = origin.y - static_cast<float>(ascent - run.font->Ascent(pixelSize)) * perPixel;
            const float w = static_cast<float>(texture->width) * perPixel;
            const float h = static_cast<float>(texture->height) * perPixel;
            const Vec2 local[4] = {{left, top - h}, {left + w, top - h}, {left + w, top}, {left, top}};
            Vec2 corners[4];
            for (int k = 0; k < 4; ++k)
                corners[k] = m.Apply(local[k] / scale);
            DrawQuad(texture->texture, corners, color);
        }
    }
}

void SdlDrawer::Evict() {
    EvictIdle(sprites_);
    EvictIdle(texts_);
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) return false;
    std::error_code ec;
    // A bare file name has no folder to create. The error code keeps this call from throwing on a
    // file system error; if the folder is still missing, the save below fails and logs it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        Log::Error("Screenshot " + file.string() + " not written: " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace eng::sdl

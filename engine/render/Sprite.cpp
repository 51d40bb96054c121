/*
 * Holds an image as RGBA pixels with a pivot and a scale, taken from a file or from memory.
 * FromFile only stores the path; the first call that needs the pixels or the size runs Decode,
 * which tries once and keeps the outcome. FromPixels and Solid fill the surface at once and mark
 * the sprite decoded, so no file is read for them. The sprite owns its surface and frees it when
 * destroyed.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace eng {
namespace {

// Ids are not reused, unlike addresses, so a texture keyed by one cannot be mistaken for that of a
// later sprite.
std::uint64_t NextSpriteId() {
    static std::uint64_t next = 1;
    return next++;
}

SDL_Surface* NewRgbaSurface(int width, int height) {
    // This format means the bytes R, G, B, A in memory order on any platform, which lets
    // FromPixels copy rows as they are.
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

// A scale that is not positive becomes 100, since localBounds divides by it.
Sprite::Sprite(std::string name, Vec2 pivot, float pixelsPerUnit, SpriteBorder border)
    : name_(std::move(name)),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      border_(border),
      id_(NextSpriteId()) {}

Sprite::~Sprite() {
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Sprite> Sprite::LoadResource(std::string_view path) {
    auto file = Resources::FindFile(path, {".svg", ".png", ""});
    if (!file) return nullptr;
    std::string name = file->stem().string();
    return FromFile(std::move(*file), std::move(name));
}

// Succeeds even when the file is missing or broken; that shows only at the first decode.
std::shared_ptr<Sprite> Sprite::FromFile(std::filesystem::path file, std::string name, Vec2 pivot,
                                         float pixelsPerUnit, SpriteBorder border) {
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), pivot, pixelsPerUnit, border));
    sprite->file_ = std::move(file);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(std::string name, int width, int height,
                                           const std::vector<std::uint8_t>& pixels, Vec2 pivot,
                                           float pixelsPerUnit) {
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), pivot, pixelsPerUnit, {}));
    // Set before the checks, so a rejected sprite stays empty and Decode does not try its unset
    // path.
    sprite->decoded_ = true;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // The sign checks come first because a negative width would wrap in rowBytes. A 2 by 3 image
    // needs 24 bytes; extra ones are ignored.
    if (width <= 0 || height <= 0 || pixels.size() < rowBytes * static_cast<std::size_t>(height)) {
        Log::Error("Sprite " + sprite->name_ + ": pixel data does not match its size");
        return sprite;
    }
    SDL_Surface* surface = NewRgbaSurface(width, height);
    if (!surface) return sprite;
    for (int y = 0; y < height; ++y) {
        // Row by row, as SDL may pad each row so that the pitch exceeds width * 4.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    pixels.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    sprite->surface_ = surface;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Solid(std::string name, int width, int height, Color color, Vec2 pivot,
                                      float pixelsPerUnit) {
    // Adding a half rounds to the nearest byte: 0.5 gives 128 and 1 gives 255.
    auto byte = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4);
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
    }
    return FromPixels(std::move(name), width, height, pixels, pivot, pixelsPerUnit);
}

void Sprite::Decode() const {
    if (decoded_) return;
    // Marked before loading, so a broken file is not read and logged again on each use.
    decoded_ = true;
    SDL_Surface* loaded = IMG_Load(file_.string().c_str());
    if (!loaded) {
        Log::Error("Sprite " + name_ + ": cannot decode " + file_.string() + ": " + IMG_GetError());
        return;
    }
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the loaded one is released whether or not it
    // worked.
    SDL_FreeSurface(loaded);
    if (!surface_)
        Log::Error("Sprite " + name_ + ": cannot convert " + file_.string() + ": " + SDL_GetError());
}

SDL_Surface* Sprite::surface() const {
    Decode();
    return surface_;
}

int Sprite::width() const {
    SDL_Surface* s = surface();
    return s ? s->w : 0;
}

int Sprite::height() const {
    SDL_Surface* s = surface();
    return s ? s->h : 0;
}

Rect Sprite::localBounds() const {
    // Asked for every sprite drawn each frame, and the image never changes once decoded: worked out
    // at the first ask.
    if (!boundsKnown_) {
        const SDL_Surface* s = surface();
        const float w = static_cast<float>(s ? s->w : 0) / pixelsPerUnit_;
        const float h = static_cast<float>(s ? s->h : 0) / pixelsPerUnit_;
        // A 200 by 100 image at 100 pixels per unit with a centred pivot gives (-1, -0.5) and size
        // 2 by 1. A failed image gives a rectangle of no size, which is kept as well.
        bounds_ = {-pivot_.x * w, -pivot_.y * h, w, h};
        boundsKnown_ = true;
    }
    return bounds_;
}

}  // namespace eng

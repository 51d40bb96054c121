#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace eng {

// Insets of a sliced (nine-patch) image, in its pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// An image with a pivot (0..1 over the image, (0, 0) at its lower-left corner) and a scale of
// pixels per world unit. SVG and PNG files are decoded on first use (SVG at its own size); a file
// that fails to decode is logged once and gives a sprite of no size, which draws nothing.
class Sprite {
  public:
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // "Sprites/Items/Coin" or any path under the asset root, with .svg or .png (or the extension
    // given); null when no such file exists.
    static std::shared_ptr<Sprite> LoadResource(std::string_view path);
    static std::shared_ptr<Sprite> FromFile(std::filesystem::path file, std::string name,
                                            Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                            SpriteBorder border = {});
    // Made in memory (tests, generated images): `pixels` are width*height RGBA bytes, top row first.
    static std::shared_ptr<Sprite> FromPixels(std::string name, int width, int height,
                                              const std::vector<std::uint8_t>& pixels,
                                              Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // A single-colour rectangle.
    static std::shared_ptr<Sprite> Solid(std::string name, int width, int height, Color color,
                                         Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    const std::string& name() const { return name_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }
    // Size of the image in pixels (decodes it on first use).
    int width() const;
    int height() const;
    // The image's rectangle in world units around its pivot.
    Rect localBounds() const;

    // Decoded pixels (32-bit RGBA), or null when the image could not be decoded.
    SDL_Surface* surface() const;
    // Unique for the process: backends key their textures by it.
    std::uint64_t id() const { return id_; }

  private:
    Sprite(std::string name, Vec2 pivot, float pixelsPerUnit, SpriteBorder border);
    void Decode() const;

    std::string name_;
    std::filesystem::path file_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    SpriteBorder border_;
    std::uint64_t id_;
    mutable SDL_Surface* surface_ = nullptr;
    mutable bool decoded_ = false;
    mutable Rect bounds_;
    mutable bool boundsKnown_ = false;
};

}  // namespace eng

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Color;

namespace eng::sdl {

// Draws draw lists with an SDL renderer (a window's or a software one over a surface). Sprite
// textures are made once per sprite; text is drawn from textures of its runs, made once per font,
// pixel size and string. Both caches drop what went unused for a while.
class SdlDrawer {
  public:
    explicit SdlDrawer(SDL_Renderer* renderer);  // borrowed; must outlive the drawer
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears the current target and draws the list, for a screen of the given logical size.
    void Draw(const DrawList& list, int screenWidth, int screenHeight);

    std::size_t spriteTextureCount() const { return sprites_.size(); }
    std::size_t textTextureCount() const { return texts_.size(); }

  private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    SDL_Texture* SpriteTexture(const Sprite& sprite);
    const CachedTexture* TextTexture(const Font& font, int pixelSize, const std::string& text);
    void DrawTriangles(SDL_Texture* texture, const DrawList& list, const DrawCommand& command);
    void DrawTextCommand(const DrawList& list, const DrawCommand& command);
    void DrawLabelsCommand(const DrawList& list, const DrawCommand& command);
    // A block of text laid out in `rect` with everything else from `style` (its own text and rect
    // unused), as text and label commands share it.
    void DrawTextBlock(const TextDraw& style, const Rect& rect, std::string_view text, Color color);
    void DrawQuad(SDL_Texture* texture, const Vec2 (&corners)[4], Color color);
    // An upright rectangle as one copy (or fill); false when the quad is turned or sheared.
    bool CopyRect(SDL_Texture* texture, const DrawVertex (&quad)[4], SDL_Color color);
    void RenderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount);
    bool ApplyClip(const DrawCommand& command);
    void Evict();
    template <class Cache>
    void EvictIdle(Cache& cache) {
        std::erase_if(cache, [this](auto& entry) {
            if (frame_ - entry.second.lastUsed <= kIdleFrames) return false;
            DestroyTexture(entry.second.texture);
            return true;
        });
    }
    static void DestroyTexture(SDL_Texture* texture);
    static constexpr std::uint64_t kIdleFrames = 600;

    SDL_Renderer* renderer_;
    int screenHeight_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, CachedTexture> sprites_;
    std::unordered_map<std::string, CachedTexture> texts_;
    std::vector<SDL_Vertex> vertexScratch_;
    std::vector<int> indexScratch_;
};

// Saves a surface as a PNG; false (and logged) on failure.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace eng::sdl

#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng::sdl {
class SdlDrawer;
}

namespace eng::headless {

// No window: frames are only kept (Renderer::lastFrame() is what tests ask about), and pictures
// are drawn on demand by SDL's software renderer into a surface of the logical screen's size.
class HeadlessBackend final : public RenderBackend {
  public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    void Present(const DrawList& frame) override;
    bool SaveScreenshot(const DrawList& frame, const std::filesystem::path& file) override;

    // The frame drawn into a surface (RGBA bytes, top row first) of Device::ScreenWidth() x
    // ScreenHeight(); owned by the backend and valid until the next call. Null when SDL fails.
    SDL_Surface* Rasterize(const DrawList& frame);

    int framesPresented() const { return framesPresented_; }

  private:
    void Release();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<sdl::SdlDrawer> drawer_;
    int framesPresented_ = 0;
};

struct HeadlessRunOptions {
    // Frames to run; 0 runs until the application quits.
    int frames = 1;
    // Seconds per frame; 0 uses the application's target frame rate.
    float dt = 0;
    // When set, a PNG of the last frame is written here.
    std::filesystem::path screenshot;
};

// The headless main loop. Returns 0, or 1 when the screenshot could not be written.
int RunHeadless(Application& app, const HeadlessRunOptions& options);

}  // namespace eng::headless

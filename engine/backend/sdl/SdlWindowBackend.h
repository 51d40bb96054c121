#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng::sdl {

class SdlDrawer;
class SdlEvents;

struct WindowOptions {
    std::string title = "Game";
    // The screen the game draws on, letterboxed into the window whatever its size.
    int logicalWidth = 720;
    int logicalHeight = 1280;
    // 0: the logical size, scaled down to fit the display.
    int windowWidth = 0;
    int windowHeight = 0;
    // Frames to run; 0 runs until the window is closed or the application quits.
    int frames = 0;
    // When set, a PNG of the last frame (at the logical size) is written here.
    std::filesystem::path screenshot;
};

// A resizable, high-DPI aware window drawing each frame's list, and the source of real input:
// the mouse as pointer 0, touches as pointers from 1, the keyboard, focus changes and closing.
class SdlWindowBackend final : public RenderBackend {
  public:
    SdlWindowBackend();
    ~SdlWindowBackend() override;

    // Opens the window (once); false, and logged, when there is no display or no renderer.
    bool Open(const WindowOptions& options);
    bool isOpen() const { return renderer_ != nullptr; }

    void Present(const DrawList& frame) override;
    bool SaveScreenshot(const DrawList& frame, const std::filesystem::path& file) override;

    // Hands the window's pending events to Input and the application (focus, quit).
    void PollEvents(Application& app);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    void Close();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    std::unique_ptr<SdlEvents> events_;
    int logicalWidth_ = 720;
    int logicalHeight_ = 1280;
    bool videoStarted_ = false;
    bool openFailed_ = false;
};

// The windowed main loop: opens the window of the application's renderer (which must have a
// SdlWindowBackend, i.e. CreateApplication({.headless = false})), runs frames at the application's
// target frame rate until options.frames are done, the window closes or the application quits,
// then writes options.screenshot. Returns 0, or 1 when the window or the screenshot failed.
int RunWindowed(Application& app, const WindowOptions& options);

}  // namespace eng::sdl

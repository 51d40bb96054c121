/*
 * Opens an SDL window with its renderer, draws frames into it and runs the main loop. Open builds
 * everything in dependency order and Close takes it down in reverse, also after a partly failed
 * Open. RunWindowed opens the window, then alternates between PollEvents and the application's
 * Frame, sleeping to hold the target rate. Present opens a default window if none exists yet,
 * while SaveScreenshot needs one that is already open.
 */
#include "engine/backend/sdl/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/system/Device.h"
#include "engine/system/Log.h"

namespace eng::sdl {
namespace {

// The logical size scaled down (never up) to fit most of the display's usable area.
void FitToDisplay(int logicalWidth, int logicalHeight, int& width, int& height) {
    width = logicalWidth;
    height = logicalHeight;
    SDL_Rect usable;
    // Without usable bounds the plain logical size set above stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The tighter side decides: 720 by 1280 on a usable area of 1920 by 1040 gives 0.9 * 1040 /
    // 1280, about 0.73, so a window of roughly 526 by 936.
    const float scale =
        std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(logicalWidth),
                  0.9f * static_cast<float>(usable.h) / static_cast<float>(logicalHeight)});
    width = std::max(1, static_cast<int>(static_cast<float>(logicalWidth) * scale));
    height = std::max(1, static_cast<int>(static_cast<float>(logicalHeight) * scale));
}

}  // namespace

SdlWindowBackend::SdlWindowBackend() = default;

SdlWindowBackend::~SdlWindowBackend() {
    Close();
}

bool SdlWindowBackend::Open(const WindowOptions& options) {
    if (isOpen()) return true;
    if (openFailed_) return false;
    // Set in advance and cleared only on success, so every early return below leaves it set. Later
    // calls, such as the one in each Present, then return at once instead of retrying and logging
    // every frame.
    openFailed_ = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    logicalWidth_ = std::max(1, options.logicalWidth);
    logicalHeight_ = std::max(1, options.logicalHeight);
    int width = options.windowWidth, height = options.windowHeight;
    // One missing side is enough to replace both, which keeps the logical proportions.
    if (width <= 0 || height <= 0) FitToDisplay(logicalWidth_, logicalHeight_, width, height);

    // SDL reads this hint when a texture is created, so it must be set before the drawer makes
    // any; "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        Close();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    // From here SDL scales and letterboxes the drawing and maps mouse events into logical
    // coordinates, which SdlEvents relies on.
    SDL_RenderSetLogicalSize(renderer_, logicalWidth_, logicalHeight_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Device::SetScreenSize(logicalWidth_, logicalHeight_);
    drawer_ = std::make_unique<SdlDrawer>(renderer_);
    events_ = std::make_unique<SdlEvents>(logicalWidth_, logicalHeight_);
    openFailed_ = false;
    return true;
}

// The drawer goes first because its textures belong to the renderer, and the renderer goes before
// its window. Pointers and flag are cleared, so a second call does nothing.
void SdlWindowBackend::Close() {
    drawer_.reset();
    events_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // The last one out shuts SDL down fully, which also lets go of its desktop bus link.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    videoStarted_ = false;
}

void SdlWindowBackend::Present(const DrawList& frame) {
    if (!Open(WindowOptions{})) return;
    drawer_->Draw(frame, logicalWidth_, logicalHeight_);
    SDL_RenderPresent(renderer_);
}

bool SdlWindowBackend::SaveScreenshot(const DrawList& frame, const std::filesystem::path& file) {
    if (!isOpen()) {
        Log::Error("Screenshot " + file.string() + " not written: no window");
        return false;
    }
    // Drawn again into a texture of the logical size, so the picture does not depend on the
    // window's size or the display's pixel density.
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                            logicalWidth_, logicalHeight_);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, logicalWidth_, logicalHeight_, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = target && surface && SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        drawer_->Draw(frame, logicalWidth_, logicalHeight_);
        // Pixels are read from the current target, so this must come before the switch back to the
        // window.
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                  surface->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    // Covers the steps up to reading the pixels; SavePng logs its own failures.
    if (!ok) Log::Error("Screenshot " + file.string() + " not written: " + SDL_GetError());
    ok = ok && SavePng(surface, file);
    if (surface) SDL_FreeSurface(surface);
    if (target) SDL_DestroyTexture(target);
    return ok;
}

void SdlWindowBackend::PollEvents(Application& app) {
    if (!events_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        events_->Handle(event, app);
}

int RunWindowed(Application& app, const WindowOptions& options) {
    Renderer* renderer = app.GetModule<Renderer>();
    auto* window = renderer ? dynamic_cast<SdlWindowBackend*>(&renderer->backend()) : nullptr;
    if (!window) {
        Log::Error("RunWindowed: the application has no window backend");
        return 1;
    }
    if (!window->Open(options)) return 1;

    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        window->PollEvents(app);
        // Checked after the events so that closing the window runs no further frame, and again
        // after Frame to skip the final sleep.
        if (app.quitRequested()) break;
        const int fps = app.targetFrameRate() > 0 ? app.targetFrameRate() : 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall (a dragged window, a debugger) must not turn into one giant step.
        const float elapsed = static_cast<float>(now - last) / static_cast<float>(ticksPerSecond);
        // The first frame has no predecessor to measure from and takes the nominal step, 1/60 s at
        // 60 fps. A two-second stall later counts as 0.1 s.
        const float dt = frame == 0 ? 1.0f / static_cast<float>(fps) : std::clamp(elapsed, 0.0f, 0.1f);
        last = now;
        app.Frame(dt);
        if (app.quitRequested()) break;
        if (app.targetFrameRate() > 0) {
            const double frameSeconds = 1.0 / app.targetFrameRate();
            const double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(ticksPerSecond);
            // The cast rounds down to whole milliseconds: at 60 fps with 5 ms spent, 11.67 ms
            // remain and the sleep asks for 11.
            if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
        }
    }
    if (options.screenshot.empty()) return 0;
    return renderer->SaveScreenshot(options.screenshot) ? 0 : 1;
}

}  // namespace eng::sdl

/*
 * Runs the application without a window and draws pictures only on request. Present just counts
 * frames, while Rasterize draws a given frame into a surface that is kept between calls, and
 * SaveScreenshot writes that surface as a PNG. RunHeadless steps the application and then asks its
 * renderer for the screenshot, if one is wanted.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/system/Device.h"
#include "engine/system/Log.h"

namespace eng::headless {

HeadlessBackend::HeadlessBackend() = default;

HeadlessBackend::~HeadlessBackend() {
    Release();
}

// Goes from user to used: the drawer's textures belong to the renderer, and the renderer draws
// into the surface. Clearing the pointers makes a second call harmless.
void HeadlessBackend::Release() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void HeadlessBackend::Present(const DrawList&) {
    ++framesPresented_;
}

SDL_Surface* HeadlessBackend::Rasterize(const DrawList& frame) {
    const int width = std::max(1, Device::ScreenWidth());
    const int height = std::max(1, Device::ScreenHeight());
    if (surface_ && (surface_->w != width || surface_->h != height)) Release();
    if (!surface_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        // Also reached when the surface was made but its renderer was not; Release then frees the
        // surface, so the next call starts afresh.
        if (!renderer_) {
            Log::Error(std::string("Off-screen renderer unavailable: ") + SDL_GetError());
            Release();
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        drawer_ = std::make_unique<sdl::SdlDrawer>(renderer_);
    }
    drawer_->Draw(frame, width, height);
    return surface_;
}

bool HeadlessBackend::SaveScreenshot(const DrawList& frame, const std::filesystem::path& file) {
    SDL_Surface* surface = Rasterize(frame);
    if (!surface) {
        Log::Error("Screenshot " + file.string() + " not written");
        return false;
    }
    return sdl::SavePng(surface, file);
}

int RunHeadless(Application& app, const HeadlessRunOptions& options) {
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        // Read anew for each frame, so a changed target takes effect at once. With no target and
        // no dt, a step is 1/60 second.
        const int fps = app.targetFrameRate() > 0 ? app.targetFrameRate() : 60;
        app.Frame(options.dt > 0 ? options.dt : 1.0f / static_cast<float>(fps));
        if (app.quitRequested()) break;
    }
    if (options.screenshot.empty()) return 0;
    Renderer* renderer = app.GetModule<Renderer>();
    if (!renderer) {
        Log::Error("Screenshot " + options.screenshot.string() + " not written: no renderer");
        return 1;
    }
    return renderer->SaveScreenshot(options.screenshot) ? 0 : 1;
}

}  // namespace eng::headless

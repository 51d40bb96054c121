/*
 * Builds one draw list per frame and hands it to the backend. EndFrame clears the list, adds the
 * world's sprites as the main camera sees them, lets each pass append its own drawing, then
 * presents. The list stays in the renderer, so SaveScreenshot works on the last frame built.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteDrawOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"

namespace eng {
Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

Renderer::~Renderer() = default;

Renderer* Renderer::Current() {
    return Application::HasCurrent() ? Application::Current().GetModule<Renderer>() : nullptr;
}

// Adding a pass again moves it instead of drawing it twice. The upper bound places it after its
// equals: with orders 0, 5, 9, a new 5 lands just before the 9.
void Renderer::AddPass(RenderPass& pass, int order) {
    RemovePass(pass);
    auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                               [](int o, const PassEntry& e) { return o < e.order; });
    passes_.insert(at, {&pass, order});
}

void Renderer::RemovePass(RenderPass& pass) {
    std::erase_if(passes_, [&pass](const PassEntry& e) { return e.pass == &pass; });
}

void Renderer::EndFrame() {
    frame_.Clear();
    DrawWorld();
    // A pass may remove itself (or another) while it draws.
    const std::vector<PassEntry> passes = passes_;
    // Each copied entry is checked against the live list, so a pass removed meanwhile is skipped
    // without touching its pointer. One added meanwhile waits for the next frame.
    for (const PassEntry& entry : passes) {
        if (std::none_of(passes_.begin(), passes_.end(),
                         [&](const PassEntry& e) { return e.pass == entry.pass; }))
            continue;
        frame_.SetSource(nullptr);
        entry.pass->Draw(frame_);
    }
    backend_->Present(frame_);
}

void Renderer::DrawWorld() {
    const Camera* camera = Camera::main();
    // Without a camera the passes still draw.
    if (!camera) return;
    frame_.clearColor = camera->backgroundColor();
    const Rect view = camera->ViewRect();
    // Both sizes are divisors below.
    if (view.width <= 0 || view.height <= 0) return;

    const Vec3 screen = camera->ViewportToScreenPoint({1, 1, 0});
    // Scale, then shift the view's corner to zero: a view from x = -8 with width 16 on 800 pixels
    // gives a = 50 and tx = 400, so -8 maps to 0 and 8 to 800.
    Affine2D worldToScreen;
    worldToScreen.a = screen.x / view.width;
    worldToScreen.d = screen.y / view.height;
    worldToScreen.tx = -view.x * worldToScreen.a;
    worldToScreen.ty = -view.y * worldToScreen.d;
    // The camera's view, where sprites outside it are not drawn.
    const Rect screenArea{0, 0, screen.x, screen.y};
    for (const SpriteDrawOrder::Entry& entry : SpriteDrawOrder::Instance().Sorted()) {
        // What is drawn comes from the entry, which the renderer keeps up to date: the renderers
        // themselves are not read here.
        if (!entry.sprite || entry.color.a <= 0) continue;
        frame_.SetSource(entry.renderer, entry.layer, entry.order);
        SpriteDraw draw;
        draw.sprite = entry.sprite;
        draw.rect = entry.sprite->localBounds();
        draw.toScreen = worldToScreen * entry.world;
        draw.color = entry.color;
        draw.flipX = entry.flipX;
        draw.flipY = entry.flipY;
        frame_.DrawSpriteWithin(draw, screenArea);
    }
    frame_.SetSource(nullptr);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    return backend_->SaveScreenshot(frame_, file);
}

}  // namespace eng

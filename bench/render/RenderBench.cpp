// How fast frames are drawn: sprites from one atlas through SDL's renderer into an off-screen
// surface, the world's sprites sorted into a draw list, and labels whose text is already cached.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Resources.h"
#include "engine/system/Random.h"
#include "engine/testing/TestApp.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Eight 64 x 64 images standing for one atlas's sprites.
std::vector<std::shared_ptr<eng::Sprite>> Atlas() {
    std::vector<std::shared_ptr<eng::Sprite>> sprites;
    for (int i = 0; i < 8; ++i) {
        const float t = static_cast<float>(i) / 8;
        sprites.push_back(
            eng::Sprite::Solid("S" + std::to_string(i), 64, 64, eng::Color{t, 1 - t, 0.5f, 0.9f}));
    }
    return sprites;
}

// A software renderer over a surface of the logical screen: no window, no GPU.
struct OffScreen {
    OffScreen() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        drawer = std::make_unique<eng::sdl::SdlDrawer>(renderer);
    }
    ~OffScreen() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<eng::sdl::SdlDrawer> drawer;
};

// The build's Latin font (with the Chinese one beside it as its fallback).
std::shared_ptr<eng::Font> BuildFont(benchmark::State& state) {
    eng::Resources::SetRoot(NS_BUILD_ASSETS);
    auto font = eng::Resources::Load<eng::Font>("Fonts/DejaVuSans");
    if (!font) state.SkipWithError("no font: build the ns_fonts target");
    return font;
}

// Runs the benchmark loop and reports items handled per millisecond of wall time.
template <class Body>
void RunPerMillisecond(benchmark::State& state, const char* counter, int itemsPerIteration, Body body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms > 0)
        state.counters[counter] =
            static_cast<double>(itemsPerIteration) * static_cast<double>(state.iterations()) / ms;
}

void BM_DrawAtlasSprites(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto atlas = Atlas();
    eng::Random::Seed(7);
    eng::DrawList list;
    for (int i = 0; i < n; ++i) {
        eng::SpriteDraw draw;
        draw.sprite = atlas[static_cast<std::size_t>(i) % atlas.size()];
        draw.rect = {-32, -32, 64, 64};
        draw.toScreen.tx = eng::Random::Range(0.0f, static_cast<float>(kWidth));
        draw.toScreen.ty = eng::Random::Range(0.0f, static_cast<float>(kHeight));
        draw.flipX = i % 2 == 0;
        list.DrawSprite(draw);
    }
    OffScreen target;
    RunPerMillisecond(state, "sprites/ms", n, [&] {
        target.drawer->Draw(list, kWidth, kHeight);
        SDL_RenderFlush(target.renderer);
    });
}
BENCHMARK(BM_DrawAtlasSprites)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Culling, sorting by layer and order and building the draw list for the world's sprites.
void BM_BuildWorldFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    eng::testing::TestApp app;
    const auto atlas = Atlas();
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->AddComponent<eng::Camera>()->SetOrthographicSize(6.4f);
    cameraObject->transform().SetPosition({0, 0, -10});
    eng::Random::Seed(7);
    for (int i = 0; i < n; ++i) {
        eng::GameObject* object = eng::GameObject::Create("Sprite");
        object->transform().SetPosition(
            {eng::Random::Range(-4.0f, 4.0f), eng::Random::Range(-7.0f, 7.0f), 0});
        auto* r = object->AddComponent<eng::SpriteRenderer>();
        r->SetSprite(atlas[static_cast<std::size_t>(i) % atlas.size()]);
        r->SetSortingOrder(eng::Random::Range(0, 100));
    }
    app.StepFrames(1);
    eng::Renderer* renderer = eng::Renderer::Current();
    RunPerMillisecond(state, "sprites/ms", n, [&] {
        renderer->EndFrame();
        benchmark::DoNotOptimize(renderer->lastFrame().commands().data());
    });
}
BENCHMARK(BM_BuildWorldFrame)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Labels drawn again with the same text: the layout and the glyph textures come from the caches.
void BM_DrawCachedText(benchmark::State& state) {
    auto font = BuildFont(state);
    if (!font) return;
    eng::DrawList list;
    constexpr int kLabels = 50;
    for (int i = 0; i < kLabels; ++i) {
        eng::TextDraw text;
        text.font = font;
        text.fontSize = 28;
        text.text = "Coins " + std::to_string(1000 + i) + " 金币";
        text.color = eng::Color::White();
        text.rect = {20, static_cast<float>(20 + i * 24), 400, 24};
        list.DrawText(text);
    }
    OffScreen target;
    target.drawer->Draw(list, kWidth, kHeight);  // fills the caches
    RunPerMillisecond(state, "labels/ms", kLabels, [&] {
        target.drawer->Draw(list, kWidth, kHeight);
        SDL_RenderFlush(target.renderer);
    });
}
BENCHMARK(BM_DrawCachedText)->Unit(benchmark::kMicrosecond);

void BM_LayoutCacheHit(benchmark::State& state) {
    auto font = BuildFont(state);
    if (!font) return;
    const std::string text = "Level 12 完成 — best time 03:25";
    eng::LayoutText(*font, 28, text, 300);
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::LayoutText(*font, 28, text, 300).lines.size());
}
BENCHMARK(BM_LayoutCacheHit);

}  // namespace

BENCHMARK_MAIN();

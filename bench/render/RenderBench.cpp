// How fast frames are drawn: sprites from one atlas texture through SDL's renderer into an
// off-screen surface, beside SDL's own loop blitting the same sprites; the world's sprites sorted
// into a draw list; and labels whose text is already cached.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/RatioReporter.h"
#include "bench/common/SideBySide.h"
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
constexpr int kCell = 64;
constexpr int kCells = 8;
constexpr int kSpriteCounts[] = {1000, 5000};

// One image holding eight 64 x 64 sprites side by side, as an atlas does.
std::shared_ptr<eng::Sprite> AtlasImage() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell * kCells; ++x) {
            const float t = static_cast<float>(x / kCell) / kCells;
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(255 * t),
                                         static_cast<std::uint8_t>(255 * (1 - t)), 128, 230});
        }
    }
    return eng::Sprite::FromPixels("Atlas", kCell * kCells, kCell, pixels);
}

// Where each sprite goes on screen (its centre, y up), which cell of the atlas it shows, and
// whether it is mirrored.
struct Placement {
    eng::Vec2 centre;
    int cell = 0;
    bool flipX = false;
};

std::vector<Placement> Placements(int count) {
    eng::Random::Seed(7);
    std::vector<Placement> placements;
    for (int i = 0; i < count; ++i) {
        placements.push_back({{eng::Random::Range(0.0f, static_cast<float>(kWidth)),
                               eng::Random::Range(0.0f, static_cast<float>(kHeight))},
                              i % kCells,
                              (i / kCells) % 2 == 0});
    }
    return placements;
}

// A software renderer over a surface of the logical screen: no window, no GPU.
struct OffScreen {
    OffScreen() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~OffScreen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    OffScreen(const OffScreen&) = delete;
    OffScreen& operator=(const OffScreen&) = delete;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// Our way: a draw list of the atlas's cells, drawn by the engine's SDL drawer.
class EngineSprites {
  public:
    EngineSprites(const std::shared_ptr<eng::Sprite>& atlas, const std::vector<Placement>& placements)
        : drawer_(target_.renderer) {
        for (const Placement& p : placements) {
            eng::SpriteDraw draw;
            draw.sprite = atlas.get();
            draw.rect = {-kCell / 2.0f, -kCell / 2.0f, kCell, kCell};
            draw.toScreen.tx = p.centre.x;
            draw.toScreen.ty = p.centre.y;
            draw.uv = {static_cast<float>(p.cell) / kCells, 0, 1.0f / kCells, 1};
            draw.flipX = p.flipX;
            list_.DrawSprite(draw);
        }
    }
    void Draw() {
        drawer_.Draw(list_, kWidth, kHeight);
        SDL_RenderFlush(target_.renderer);
    }

  private:
    OffScreen target_;
    eng::sdl::SdlDrawer drawer_;
    eng::DrawList list_;
};

// SDL's own way: the same cells copied to the same rectangles from one texture of the atlas.
class BareSdlSprites {
  public:
    BareSdlSprites(const std::shared_ptr<eng::Sprite>& atlas, const std::vector<Placement>& placements)
        : texture_(SDL_CreateTextureFromSurface(target_.renderer, atlas->surface())) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        for (const Placement& p : placements) {
            copies_.push_back({{p.cell * kCell, 0, kCell, kCell},
                               {p.centre.x - kCell / 2.0f, kHeight - p.centre.y - kCell / 2.0f, kCell, kCell},
                               p.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE});
        }
    }
    ~BareSdlSprites() { SDL_DestroyTexture(texture_); }
    BareSdlSprites(const BareSdlSprites&) = delete;
    BareSdlSprites& operator=(const BareSdlSprites&) = delete;
    void Draw() {
        SDL_SetRenderDrawColor(target_.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target_.renderer);
        for (const Copy& c : copies_)
            SDL_RenderCopyExF(target_.renderer, texture_, &c.source, &c.destination, 0, nullptr, c.flip);
        SDL_RenderFlush(target_.renderer);
    }

  private:
    struct Copy {
        SDL_Rect source;
        SDL_FRect destination;
        SDL_RendererFlip flip;
    };
    OffScreen target_;
    SDL_Texture* texture_;
    std::vector<Copy> copies_;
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

// Our drawing and SDL's own, side by side: vs_sdl is our cost over SDL's for the same sprites.
void BM_DrawAtlasSprites(benchmark::State& state) {
    const auto atlas = AtlasImage();
    const auto placements = Placements(static_cast<int>(state.range(0)));
    EngineSprites engine(atlas, placements);
    BareSdlSprites sdl(atlas, placements);
    RunSideBySide(state, {{"engine", [&] { engine.Draw(); }}, {"sdl", [&] { sdl.Draw(); }}});
}
BENCHMARK(BM_DrawAtlasSprites)
    ->Arg(kSpriteCounts[0])
    ->Arg(kSpriteCounts[1])
    ->Repetitions(kSideBySideRepetitions)
    ->Unit(benchmark::kMillisecond);

// Culling, sorting by layer and order and building the draw list for the world's sprites, with
// the given number of them changing their order before each frame.
void BM_BuildWorldFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int reordered = static_cast<int>(state.range(1));
    eng::testing::TestApp app;
    const auto sprite = eng::Sprite::Solid("Cell", kCell, kCell, eng::Color{0.2f, 0.8f, 0.5f, 0.9f});
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->AddComponent<eng::Camera>()->SetOrthographicSize(6.4f);
    cameraObject->transform().SetPosition({0, 0, -10});
    eng::Random::Seed(7);
    std::vector<eng::SpriteRenderer*> renderers;
    for (int i = 0; i < n; ++i) {
        eng::GameObject* object = eng::GameObject::Create("Sprite");
        object->transform().SetPosition(
            {eng::Random::Range(-4.0f, 4.0f), eng::Random::Range(-7.0f, 7.0f), 0});
        auto* r = object->AddComponent<eng::SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(eng::Random::Range(0, 100));
        renderers.push_back(r);
    }
    app.StepFrames(1);
    eng::Renderer* renderer = eng::Renderer::Current();
    std::size_t next = 0;
    RunPerMillisecond(state, "sprites/ms", n, [&] {
        for (int i = 0; i < reordered; ++i)
            renderers[next++ % renderers.size()]->SetSortingOrder(eng::Random::Range(0, 100));
        renderer->EndFrame();
        benchmark::DoNotOptimize(renderer->lastFrame().commands().data());
    });
}
BENCHMARK(BM_BuildWorldFrame)
    ->Args({kSpriteCounts[0], 0})
    ->Args({kSpriteCounts[1], 0})
    ->Args({kSpriteCounts[1], 50})
    ->Unit(benchmark::kMillisecond);

// Labels drawn again with the same text: the layout and the glyph textures come from the caches.
void BM_DrawCachedText(benchmark::State& state) {
    auto font = BuildFont(state);
    if (!font) return;
    eng::DrawList list;
    constexpr int kLabels = 50;
    for (int i = 0; i < kLabels; ++i) {
        eng::TextDraw text;
        text.font = font.get();
        text.fontSize = 28;
        text.text = "Coins " + std::to_string(1000 + i) + " 金币";
        text.color = eng::Color::White();
        text.rect = {20, static_cast<float>(20 + i * 24), 400, 24};
        list.DrawText(text);
    }
    OffScreen target;
    eng::sdl::SdlDrawer drawer(target.renderer);
    drawer.Draw(list, kWidth, kHeight);  // fills the caches
    RunPerMillisecond(state, "labels/ms", kLabels, [&] {
        drawer.Draw(list, kWidth, kHeight);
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

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int sprites : kSpriteCounts)
        reporter.PrintPairedRatio("BM_DrawAtlasSprites/" + std::to_string(sprites), "vs_sdl", 1.2);
    benchmark::Shutdown();
    return 0;
}

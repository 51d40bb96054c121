#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {

// A file name of its own for each test (ctest runs them in parallel).
inline std::filesystem::path UniqueTempFile() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           (std::string("ns_render_") + info->test_suite_name() + "_" + info->name() + "_" +
            std::to_string(getpid()) + ".png");
}

inline std::filesystem::path FixtureRoot() {
    return std::filesystem::path(NS_TEST_FIXTURES) / "render";
}

// A main camera at the origin showing 7.2 x 12.8 world units on the 720 x 1280 screen, so one
// unit is 100 pixels and world (0, 0) is screen (360, 640).
inline eng::Camera* MakeCamera(eng::Vec3 position = {0, 0, -10}, float size = 6.4f) {
    eng::GameObject* object = eng::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(position);
    auto* camera = object->AddComponent<eng::Camera>();
    camera->SetOrthographicSize(size);
    camera->SetBackgroundColor(eng::Color::Black());
    return camera;
}

inline eng::SpriteRenderer* MakeSprite(const std::string& name, std::shared_ptr<eng::Sprite> sprite,
                                       eng::Vec3 position, const std::string& layer = "Default",
                                       int order = 0) {
    eng::GameObject* object = eng::GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* renderer = object->AddComponent<eng::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A pixel of an RGBA32 surface, with y counted up from the bottom row as on screen.
inline Rgba PixelAt(SDL_Surface* surface, int x, int yUp) {
    const int y = surface->h - 1 - yUp;
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline bool Near(Rgba a, Rgba b, int tolerance = 8) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A PNG read back as RGBA32 for PixelAt; null, with the reason in the test's output, when it
// cannot be read.
inline SurfacePtr LoadRgba(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

}  // namespace rendertest

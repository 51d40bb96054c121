#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/render/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/Device.h"
#include "engine/testing/Xvfb.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using namespace rendertest;
namespace fs = std::filesystem;

// Runs the window. SDL's X11 video keeps two pixel formats of the window's surfaces that no call
// gives back, so the leak checker looks away while the window lives; the drawing code it runs is
// leak-checked by the headless tests.
int RunWindow(eng::Application& app, const eng::sdl::WindowOptions& options) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler notThisLibrary;
#endif
    return eng::sdl::RunWindowed(app, options);
}

// Pushes window events at given frames and notes what the application saw.
class Prober : public eng::Behaviour {
  public:
    void Update(float) override {
        ++frame;
        SDL_Window* window = SDL_GetWindowFromID(1) ? SDL_GetWindowFromID(1) : nullptr;
        const Uint32 windowId = window ? SDL_GetWindowID(window) : 0;
        if (frame == 2) {
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.windowID = windowId;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = SDL_PRESSED;
            e.button.clicks = 1;
            e.button.x = 90;  // window pixels; the window is half the logical size
            e.button.y = 160;
            SDL_PushEvent(&e);
            SDL_Event k{};
            k.type = SDL_KEYDOWN;
            k.key.windowID = windowId;
            k.key.state = SDL_PRESSED;
            k.key.keysym.scancode = SDL_SCANCODE_W;
            SDL_PushEvent(&k);
        }
        if (frame == 3) {
            if (const eng::Pointer* p = eng::Input::GetPointer(0); p && p->downThisFrame)
                mouseDown = p->position;
            keyHeld = eng::Input::GetKey(eng::Key::W);
            SDL_Event q{};
            q.type = SDL_QUIT;
            SDL_PushEvent(&q);
        }
    }
    void OnApplicationFocus(bool hasFocus) override {
        if (!hasFocus) focusLostAtFrame = frame;
    }

    int frame = 0;
    eng::Vec2 mouseDown{-1, -1};
    bool keyHeld = false;
    int focusLostAtFrame = -1;
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string reason = xvfb.Start();
        if (!reason.empty()) GTEST_SKIP() << "No X server for the window test: " << reason;
        setenv("DISPLAY", xvfb.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // No desktop bus in the test: libdbus would keep its connection's buffers to the end.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        eng::Resources::SetRoot(FixtureRoot());
        eng::Resources::ClearCache();
        app = eng::CreateApplication(eng::RuntimeOptions{.headless = false});
        MakeCamera();
    }
    void TearDown() override {
        {
#if defined(__SANITIZE_ADDRESS__)
            __lsan::ScopedDisabler windowTeardown;
#endif
            app.reset();
        }
        std::filesystem::remove(shot);
    }

    eng::sdl::WindowOptions Options(int frames) {
        eng::sdl::WindowOptions options;
        options.title = "render test";
        options.windowWidth = 360;
        options.windowHeight = 640;
        options.frames = frames;
        return options;
    }

    eng::testing::Xvfb xvfb;
    std::unique_ptr<eng::Application> app;
    fs::path shot = UniqueTempFile();
};

TEST_F(WindowTest, DrawsTheSceneInARealWindowAndSavesIt) {
    auto atlas = eng::Resources::Load<eng::SpriteAtlas>("SpriteAtlas/TestAtlas");
    MakeSprite("red", atlas->GetSprite("Red"), {-2, 0, 0});     // screen 110..210 x 590..690
    MakeSprite("split", atlas->GetSprite("Split"), {2, 3, 0});  // 510..610 x 915..965
    eng::sdl::WindowOptions options = Options(3);
    options.screenshot = shot;
    ASSERT_EQ(RunWindow(*app, options), 0);

    SurfacePtr shotPixels = LoadRgba(shot);
    ASSERT_NE(shotPixels, nullptr);
    SDL_Surface* picture = shotPixels.get();
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
    EXPECT_TRUE(Near(PixelAt(picture, 160, 640), kRed));
    EXPECT_TRUE(Near(PixelAt(picture, 530, 940), kRed));
    EXPECT_TRUE(Near(PixelAt(picture, 590, 940), kBlue));
    EXPECT_TRUE(Near(PixelAt(picture, 360, 640), kBlack));
    EXPECT_EQ(eng::Device::ScreenWidth(), 720);
}

TEST_F(WindowTest, MouseAndKeysReachInputAndClosingLosesFocusThenQuits) {
    auto* prober = eng::GameObject::Create("Prober")->AddComponent<Prober>();
    EXPECT_EQ(RunWindow(*app, Options(0)), 0);
    EXPECT_TRUE(app->quitRequested());
    EXPECT_EQ(prober->frame, 3);  // no frame ran after the close
    EXPECT_EQ(prober->focusLostAtFrame, 3);
    // Window (90, 160) from the top is logical (180, 320), i.e. 960 up from the bottom.
    EXPECT_EQ(prober->mouseDown, (eng::Vec2{180, 960}));
    EXPECT_TRUE(prober->keyHeld);
}

}  // namespace

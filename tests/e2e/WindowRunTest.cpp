// The real executable in a real window: a small scene of known sprites, its screenshot checked
// pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/testing/Xvfb.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

// The pixel at (x, y) with y counted up from the bottom row, as the game's screen space is.
Rgb PixelAt(SDL_Surface* rgba, int x, int y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2]};
}

bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
}

// Runs the game with these arguments and this display; its exit status.
int RunGame(const std::vector<std::string>& args, const std::string& display) {
    std::vector<std::string> env = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                    // No desktop bus, and no leak report from the X libraries'
                                    // own allocations (the headless runs check ours).
                                    "DBUS_SESSION_BUS_ADDRESS=disabled:", "ASAN_OPTIONS=detect_leaks=0",
                                    "HOME=" + fs::temp_directory_path().string()};
    std::vector<char*> argv, envp;
    std::string exe = NS_GAME_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> owned = args;
    for (auto& a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(WindowRun, TheGameDrawsItsSceneInAWindowAndSavesTheFrame) {
    eng::testing::Xvfb xvfb;
    const std::string reason = xvfb.Start();
    if (!reason.empty()) GTEST_SKIP() << "No X server for the window run: " << reason;

    const fs::path work = fs::temp_directory_path() / ("ns_window_run_" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path shot = work / "shot.png";
    ASSERT_EQ(RunGame({"--frames", "10", "--scene", "WindowProbe", "--assets", NS_TEST_FIXTURES "/e2e",
                       "--data-dir", (work / "data").string(), "--screenshot", shot.string()},
                      xvfb.display()),
              0);

    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
    // 100 pixels a unit, world (0, 0) at the screen's centre (360, 640).
    EXPECT_TRUE(Near(PixelAt(picture, 160, 640), {255, 0, 0})) << "red square at (-2, 0)";
    EXPECT_TRUE(Near(PixelAt(picture, 560, 940), {0, 0, 255})) << "blue square at (2, 3)";
    EXPECT_TRUE(Near(PixelAt(picture, 360, 640), {0, 0, 0})) << "background between them";
    EXPECT_TRUE(Near(PixelAt(picture, 160, 900), {0, 0, 0})) << "nothing above the red square";
    SDL_FreeSurface(picture);
    fs::remove_all(work);
}

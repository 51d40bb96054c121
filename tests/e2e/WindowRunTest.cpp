// The real executable in a real window: a small scene of known sprites, its screenshot checked
// pixel by pixel.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/testing/Xvfb.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

namespace fs = std::filesystem;
using namespace rendertest;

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

    SurfacePtr picture = LoadRgba(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
    // 100 pixels a unit, world (0, 0) at the screen's centre (360, 640).
    EXPECT_TRUE(Near(PixelAt(picture.get(), 160, 640), kRed)) << "red square at (-2, 0)";
    EXPECT_TRUE(Near(PixelAt(picture.get(), 560, 940), kBlue)) << "blue square at (2, 3)";
    EXPECT_TRUE(Near(PixelAt(picture.get(), 360, 640), kBlack)) << "background between them";
    EXPECT_TRUE(Near(PixelAt(picture.get(), 160, 900), kBlack)) << "nothing above the red square";
    fs::remove_all(work);
}

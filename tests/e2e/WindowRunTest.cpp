// The real executable in a real window: a small scene of known sprites, its screenshot checked
// pixel by pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/testing/Xvfb.h"
#include "tests/e2e/GameRun.h"
#include "tests/engine/render/RenderTestScene.h"

namespace fs = std::filesystem;
using namespace rendertest;

TEST(WindowRun, TheGameDrawsItsSceneInAWindowAndSavesTheFrame) {
    eng::testing::Xvfb xvfb;
    const std::string reason = xvfb.Start();
    if (!reason.empty()) GTEST_SKIP() << "No X server for the window run: " << reason;

    // The process id in the name gives runs going on at the same time a folder each, so neither
    // can read or remove the other's screenshot.
    const fs::path work = fs::temp_directory_path() / ("ns_window_run_" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path shot = work / "shot.png";
    // SDL_VIDEODRIVER=x11 makes SDL open its window on the virtual server named by DISPLAY, and
    // the game has to exit with 0 before the picture is worth reading.
    ASSERT_EQ(e2e::RunGame({"--frames", "10", "--scene", "WindowProbe", "--assets", NS_TEST_FIXTURES "/e2e",
                            "--data-dir", (work / "data").string(), "--screenshot", shot.string()},
                           {"DISPLAY=" + xvfb.display(), "SDL_VIDEODRIVER=x11"}),
              0);

    SurfacePtr picture = LoadRgba(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
    // 100 pixels a unit, world (0, 0) at the screen's centre (360, 640).
    EXPECT_TRUE(Near(PixelAt(picture.get(), 160, 640), kRed)) << "red square at (-2, 0)";
    // PixelAt counts rows from the bottom, so up in the world is a larger row: 360 + 2 * 100 = 560
    // across and 640 + 3 * 100 = 940 up.
    EXPECT_TRUE(Near(PixelAt(picture.get(), 560, 940), kBlue)) << "blue square at (2, 3)";
    EXPECT_TRUE(Near(PixelAt(picture.get(), 360, 640), kBlack)) << "background between them";
    // This is world (-2, 2.6), which a square drawn too tall or at the blue one's height would
    // cover.
    EXPECT_TRUE(Near(PixelAt(picture.get(), 160, 900), kBlack)) << "nothing above the red square";
    fs::remove_all(work);
}

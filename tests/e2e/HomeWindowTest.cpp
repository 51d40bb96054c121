// The home screen as a player first sees it, in a real window: the loading screen, then the
// home screen's widgets drawn where its template puts them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/testing/Xvfb.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenshotPixels.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

namespace fs = std::filesystem;
using namespace rendertest;
using namespace screenshot;

TEST(HomeWindow, TheHomeScreenFollowsTheLoadingScreen) {
    eng::testing::Xvfb xvfb;
    const std::string reason = xvfb.Start();
    if (!reason.empty()) GTEST_SKIP() << "No X server for the window run: " << reason;

    const fs::path work = fs::temp_directory_path() / ("ns_home_window_" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path shot = work / "home.png";
    ASSERT_EQ(e2e::RunGame(
                  {"--frames", "360", "--data-dir", (work / "data").string(), "--screenshot", shot.string()},
                  {"DISPLAY=" + xvfb.display(), "SDL_VIDEODRIVER=x11"}),
              0);
    SurfacePtr picture = LoadRgba(shot);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->h, 1280);

    // The start button is 420 x 130 about (360, 1110), its label in the middle.
    EXPECT_TRUE(IsGreen(ShotPixel(picture.get(), 190, 1110))) << "the start button";
    // The focused level's card with its picture about (360, 430); the top bar's coin counter.
    EXPECT_FALSE(Near(ShotPixel(picture.get(), 360, 430), kBackground, 6)) << "the level card";
    EXPECT_FALSE(Near(ShotPixel(picture.get(), 300, 100), kBackground, 6)) << "the top bar";
    fs::remove_all(work);
}

}  // namespace

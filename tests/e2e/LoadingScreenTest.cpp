// The first screen a player sees, from the real executable's headless screenshot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenshotPixels.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

namespace fs = std::filesystem;
using namespace rendertest;
using namespace screenshot;

TEST(LoadingScreen, TheBarIsWholeFromItsTopEdgeToItsBottomEdge) {
    const fs::path work = fs::temp_directory_path() / ("ns_loading_shot_" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path shot = work / "shot.png";
    ASSERT_EQ(e2e::RunGame({"--headless", "--frames", "3", "--scene", "LoadingScene", "--data-dir",
                            (work / "data").string(), "--screenshot", shot.string()},
                           {}),
              0);
    SurfacePtr picture = LoadRgba(shot);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->w, 720);
    ASSERT_EQ(picture->h, 1280);

    // The bar is 560 x 36 pixels about (360, 1000): rows 982 to 1017, the fill from its left end.
    constexpr int kTop = 982, kBottom = 1017;
    for (int row = kTop + 2; row <= kBottom - 2; ++row) {
        const Rgba track = ShotPixel(picture.get(), 360, row);
        EXPECT_FALSE(Near(track, kBackground, 2)) << "track, row " << row;
    }
    int fillColumns = 0;
    for (int x = 80; x < 640; ++x) {
        // A column of the fill 10 pixels above the middle is fill all the way to the middle.
        if (!IsGreen(ShotPixel(picture.get(), x, 990))) continue;
        ++fillColumns;
        for (int row = 990; row <= 1000; ++row)
            EXPECT_TRUE(IsGreen(ShotPixel(picture.get(), x, row))) << "fill, column " << x << ", row " << row;
    }
    EXPECT_GT(fillColumns, 0) << "the bar shows some progress";
    fs::remove_all(work);
}

}  // namespace

/*
 * Walks the built assets folder and loads each skeleton file through the resource system, then
 * checks that its clips have frames and its frames have sprites.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/SkeletonData.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"

// The skeletons shipped with the game: each must load, and every frame must find its sprite, or
// a model would silently show nothing.
TEST(SkeletonAssets, EveryShippedSkeletonLoadsWithAllItsSprites) {
    eng::testing::TestApp app(NS_BUILD_ASSETS);
    eng::testing::LogCapture log;
    std::filesystem::path root = std::filesystem::path(NS_BUILD_ASSETS) / "Skeletons";
    ASSERT_TRUE(std::filesystem::is_directory(root));
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        // Turns a file into a resource name relative to the assets root, without extension and
        // with forward slashes: Skeletons/A/B.json becomes "Skeletons/A/B".
        std::string path =
            ("Skeletons" / entry.path().lexically_relative(root).replace_extension()).generic_string();
        SCOPED_TRACE(path);
        auto data = eng::SkeletonData::LoadResource(path);
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->clips().empty());
        for (const auto& clip : data->clips()) {
            ASSERT_FALSE(clip.frames.empty()) << clip.name;
            for (const auto& frame : clip.frames)
                EXPECT_NE(frame.sprite, nullptr) << clip.name;
        }
    }
    // Without this an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GT(files, 0);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

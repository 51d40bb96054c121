/*
 * Checks how sprites are found, in atlases and as files of their own, and what a failure gives
 * back: null, or for an image that can't be decoded a sprite of size 0. Resource paths are
 * resolved against a root, here the fixture folder, except in the PNG test, which points it at a
 * temporary folder for one load. LogCapture collects the messages that the tests search and count.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using namespace rendertest;

class SpriteAtlasTest : public ::testing::Test {
  protected:
    eng::testing::TestApp app{FixtureRoot()};
    eng::testing::LogCapture log;
};

TEST_F(SpriteAtlasTest, FindsSpritesByNameWithTheirSettings) {
    auto atlas = eng::Resources::Load<eng::SpriteAtlas>("SpriteAtlas/TestAtlas");
    ASSERT_NE(atlas, nullptr);
    auto red = atlas->GetSprite("Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->name(), "Red");
    EXPECT_EQ(red->pivot(), (eng::Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(red->pixelsPerUnit(), 100);
    EXPECT_EQ(red->width(), 100);
    EXPECT_EQ(red->height(), 100);
    auto foot = atlas->GetSprite("GreenFoot");
    ASSERT_NE(foot, nullptr);
    // The pivot is at the bottom centre, so the 2 x 2 unit sprite reaches from -1 to 1 in x and
    // from 0 to 2 in y.
    EXPECT_EQ(foot->localBounds(), (eng::Rect{-1, 0, 2, 2}));
    // A second lookup has to give the same object, since the comparison is by address.
    EXPECT_EQ(atlas->GetSprite("Red"), red);
}

TEST_F(SpriteAtlasTest, MissingNameIsNullAndLoggedOnce) {
    auto atlas = eng::Resources::Load<eng::SpriteAtlas>("SpriteAtlas/TestAtlas");
    ASSERT_NE(atlas, nullptr);
    // An entry whose file is missing is left out of the atlas when it loads.
    EXPECT_TRUE(log.Contains("NoSuchFile.svg"));
    EXPECT_EQ(atlas->GetSprite("Gone"), nullptr);
    EXPECT_EQ(atlas->GetSprite("Nobody"), nullptr);
    // Asked for twice so that the count below shows the second miss stays silent.
    EXPECT_EQ(atlas->GetSprite("Nobody"), nullptr);
    EXPECT_EQ(log.Count("has no sprite Nobody"), 1);
}

TEST_F(SpriteAtlasTest, TemplateReferencesNameAnAtlasSpriteOrASpriteFile) {
    struct Case {
        const char* reference;
        const char* name;  // null: not found
    };
    const Case cases[] = {
        {"TestAtlas/Split", "Split"},  {"SpriteAtlas/TestAtlas/Split", "Split"},
        {"Sprites/Green", "Green"},    {"Sprites/Green.svg", "Green"},
        {"TestAtlas/Nobody", nullptr}, {"NoAtlas/Red", nullptr},
        {"Sprites/Nothing", nullptr},  {"../render/Sprites/Green", nullptr},
    };
    // An atlas can be named with or without its folder and a file with or without .svg; a path
    // that starts with .. finds nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        auto sprite = eng::FindSprite(c.reference);
        if (c.name) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->name(), c.name);
        } else {
            EXPECT_EQ(sprite, nullptr);
        }
    }
}

TEST_F(SpriteAtlasTest, MissingOrMalformedAtlasIsNull) {
    EXPECT_EQ(eng::Resources::Load<eng::SpriteAtlas>("SpriteAtlas/Nothing"), nullptr);
    // This one fails at a later step than the missing file: it is read, but holds no list of
    // sprites, which is what the log reports.
    EXPECT_EQ(eng::Resources::Load<eng::SpriteAtlas>("Prefabs/Marker"), nullptr);
    EXPECT_TRUE(log.Contains("no \"sprites\" list"));
}

TEST_F(SpriteAtlasTest, UndecodableImageHasNoSizeAndIsLoggedOnce) {
    // A JSON file is given as the image. FromFile still returns a sprite, and the three queries
    // below must not log the failed decode again.
    auto sprite = eng::Sprite::FromFile(FixtureRoot() / "SpriteAtlas/TestAtlas.json", "NotAnImage");
    EXPECT_EQ(sprite->width(), 0);
    EXPECT_EQ(sprite->height(), 0);
    EXPECT_EQ(sprite->surface(), nullptr);
    EXPECT_EQ(log.Count("NotAnImage"), 1);
}

TEST_F(SpriteAtlasTest, LoadsPngFilesByTheirPath) {
    const auto root = UniqueTempFile().replace_extension();
    std::filesystem::create_directories(root / "Sprites");
    auto source = eng::Sprite::Solid("Dot", 4, 2, eng::Color{0, 0, 1, 1});
    ASSERT_EQ(IMG_SavePNG(source->surface(), (root / "Sprites/Dot.png").string().c_str()), 0);
    eng::Resources::SetRoot(root);
    auto dot = eng::Resources::Load<eng::Sprite>("Sprites/Dot");
    // Put back before the assertions, because a failed ASSERT_NE leaves the test at once.
    eng::Resources::SetRoot(FixtureRoot());
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->width(), 4);
    EXPECT_EQ(dot->height(), 2);
    // x 3, y 1 is the last pixel of the last row in a 4 x 2 image.
    EXPECT_EQ(PixelAt(dot->surface(), 3, 1), kBlue);
    std::filesystem::remove_all(root);
}

}  // namespace

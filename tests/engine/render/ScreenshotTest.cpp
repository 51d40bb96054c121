/*
 * Renders scenes, saves the frame as a PNG, reads it back and checks single pixels or counts of
 * lit ones. The fixture sets up a camera at 100 pixels per unit, and Shoot carries a test from
 * scene to picture. Expected positions are in screen pixels with y counted up from the bottom, so
 * a world point (x, y) is at (360 + 100x, 640 + 100y).
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using namespace rendertest;

class LambdaPass : public eng::RenderPass {
  public:
    explicit LambdaPass(std::function<void(eng::DrawList&)> draw) : draw_(std::move(draw)) {}
    void Draw(eng::DrawList& list) override { draw_(list); }

  private:
    std::function<void(eng::DrawList&)> draw_;
};

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override { MakeCamera(); }
    void TearDown() override { std::filesystem::remove(file); }

    // Runs a frame, saves the screenshot and reads the PNG back.
    SurfacePtr Shoot() {
        app.StepFrames(1);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; if
        // the save fails, callers catch the null picture.
        EXPECT_TRUE(eng::Renderer::Current()->SaveScreenshot(file));
        return LoadRgba(file);
    }

    // Declared before atlas, since members are built in order and the atlas is loaded from the
    // root given here.
    eng::testing::TestApp app{FixtureRoot()};
    std::filesystem::path file = UniqueTempFile();
    std::shared_ptr<eng::SpriteAtlas> atlas = eng::Resources::Load<eng::SpriteAtlas>("SpriteAtlas/TestAtlas");
};

TEST_F(ScreenshotTest, SpritesAppearWhereTheCameraPutsThem) {
    MakeSprite("red", atlas->GetSprite("Red"), {-2, 0, 0});                   // screen 110..210 x 590..690
    auto* split = MakeSprite("split", atlas->GetSprite("Split"), {2, 3, 0});  // 510..610 x 915..965
    split->SetFlipX(true);
    // Over the red square's right half, drawn on top for its higher order.
    MakeSprite("green", eng::FindSprite("Sprites/Green"), {-1.5f, 0, 0}, "Default", 1);
    // Turned by 45 degrees about screen (360, 340): a diamond reaching 70 pixels from its centre.
    MakeSprite("diamond", atlas->GetSprite("Red"), {0, -3, 0})->transform().SetLocalEulerAngles({0, 0, 45});

    SurfacePtr shot = Shoot();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->w, 720);
    ASSERT_EQ(shot->h, 1280);
    struct Probe {
        int x, y;
        Rgba colour;
    };
    // The point (200, 640) lies in both squares and must be green, which proves the sorting order;
    // (120, 640) is red alone and (250, 680) green alone. The black points sit just outside the
    // sprites, or between them.
    const Probe probes[] = {
        {120, 640, kRed},   {150, 600, kRed},   {200, 640, kGreen}, {250, 680, kGreen},
        {270, 640, kBlack}, {100, 640, kBlack}, {360, 640, kBlack}, {520, 940, kBlue},
        {600, 940, kRed},   {560, 980, kBlack},  // flipped: blue half on the left
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
        const Rgba got = PixelAt(shot.get(), p.x, p.y);
        EXPECT_TRUE(Near(got, p.colour)) << int(got.r) << " " << int(got.g) << " " << int(got.b);
    }
}

// Lit pixels of a row (or a column) of the picture.
int LitAlong(SDL_Surface* shot, int fixed, bool row) {
    int lit = 0;
    const int length = row ? shot->w : shot->h;
    // Compares exactly instead of using Near, so even a faintly blended edge pixel counts as lit
    // and would make a sprite too wide.
    for (int i = 0; i < length; ++i)
        lit += PixelAt(shot, row ? i : fixed, row ? fixed : i) == kBlack ? 0 : 1;
    return lit;
}

TEST_F(ScreenshotTest, SpritesKeepTheirSizeWhereverTheyStand) {
    // Off the pixel grid, the corners' floats give sizes of 63.99997 pixels and the like.
    const eng::Vec3 positions[] = {{1.69542f, 2.17006f, 0},
                                   {-3.07648f, -5.83125f, 0},
                                   {0.12345f, 4.91375f, 0},
                                   {2.93217f, -0.47771f, 0}};
    auto sprite = eng::Sprite::Solid("White", 64, 64, eng::Color::White());
    for (const eng::Vec3& position : positions) {
        SCOPED_TRACE(testing::Message() << "at " << position.x << ", " << position.y);
        eng::SpriteRenderer* renderer = MakeSprite("white", sprite, position);
        SurfacePtr shot = Shoot();
        ASSERT_NE(shot, nullptr);
        // The pixel at the sprite's centre: 1.69542 gives 529 and 2.17006 gives 857. The row and
        // the column through it cross the whole sprite, so each must have exactly 64 lit pixels;
        // an edge rounded the wrong way would give 63 or 65.
        const int x = static_cast<int>(360 + position.x * 100), y = static_cast<int>(640 + position.y * 100);
        EXPECT_EQ(LitAlong(shot.get(), y, true), 64);
        EXPECT_EQ(LitAlong(shot.get(), x, false), 64);
        eng::Destroy(&renderer->gameObject());
    }
}

TEST_F(ScreenshotTest, PassesDrawOverTheWorldWithinTheirClip) {
    MakeSprite("red", atlas->GetSprite("Red"), {});  // 310..410 x 590..690
    LambdaPass pass([](eng::DrawList& list) {
        // The blue bar reaches from x = 300 to 420, but the clip ends at 360. So (330, 610) is
        // blue, while (390, 610) still shows the red square.
        list.PushClip({0, 0, 360, 1280});  // the left half of the screen
        list.FillRect({300, 600, 120, 20}, eng::Color{0, 0, 1, 1});
        list.PopClip();
        // At half opacity green mixes evenly with what lies beneath: about (128, 128, 0) on red,
        // and (0, 128, 0) at x = 305, left of the square's edge at 310.
        list.FillRect({300, 660, 120, 20}, eng::Color{0, 1, 0, 0.5f});
    });
    eng::Renderer::Current()->AddPass(pass, 10);
    SurfacePtr shot = Shoot();
    // Comes before the ASSERT, which returns on failure and would otherwise leave the renderer
    // with a reference to a dead local.
    eng::Renderer::Current()->RemovePass(pass);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 330, 610), kBlue));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 390, 610), kRed));  // clipped away
    EXPECT_TRUE(Near(PixelAt(shot.get(), 330, 640), kRed));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 330, 670), Rgba{128, 128, 0, 255}, 12));  // half green on red
    EXPECT_TRUE(Near(PixelAt(shot.get(), 305, 670), Rgba{0, 128, 0, 255}, 12));    // half green on black
}

}  // namespace

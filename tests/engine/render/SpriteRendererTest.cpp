#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using namespace rendertest;

class SpriteRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::SortingLayers::Set({"Default", "Map", "Item", "Monster", "Player", "Effect", "Tips"});
        MakeCamera();
    }
    void TearDown() override { eng::SortingLayers::Set({"Default"}); }

    const eng::DrawList& Frame() {
        app.StepFrames(1);
        return eng::Renderer::Current()->lastFrame();
    }

    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const auto& c : Frame().commands()) {
            if (auto* source = dynamic_cast<const eng::Component*>(c.source.Get()))
                names.push_back(source->name());
        }
        return names;
    }

    eng::testing::TestApp app{FixtureRoot()};
    std::shared_ptr<eng::Sprite> red = eng::Sprite::Solid("Red", 100, 100, eng::Color{1, 0, 0, 1});
};

TEST_F(SpriteRendererTest, DrawsByLayerThenOrderThenDepthThenCreation) {
    struct Case {
        const char* name;
        const char* layer;
        int order;
        float z;
    };
    // Listed in the order they must be drawn, created in another.
    const std::vector<Case> expected = {
        {"map", "Map", 50, 0},       {"itemFar", "Item", -5, 3},   {"itemNear", "Item", -5, 0},
        {"itemFirst", "Item", 0, 0}, {"itemSecond", "Item", 0, 0}, {"monster", "Monster", -100, 0},
        {"tips", "Tips", -1000, 0},
    };
    for (int i : {6, 3, 0, 5, 1, 4, 2}) {
        const Case& c = expected[static_cast<std::size_t>(i)];
        MakeSprite(c.name, red, {0, 0, c.z}, c.layer, c.order);
    }
    std::vector<std::string> want;
    for (const Case& c : expected)
        want.push_back(c.name);
    EXPECT_EQ(DrawnNames(), want);
}

TEST_F(SpriteRendererTest, LayerListChangesTakeEffectOnNextFrame) {
    MakeSprite("a", red, {}, "Effect");
    MakeSprite("b", red, {}, "Map");
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"b", "a"}));
    eng::SortingLayers::Set({"Default", "Effect", "Map"});
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SpriteRendererTest, UnknownLayerDrawsAsDefaultAndIsLoggedOnce) {
    eng::testing::LogCapture log;
    MakeSprite("item", red, {}, "Item");
    MakeSprite("lost", red, {}, "NoSuchLayer", 99);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"lost", "item"}));
    Frame();
    EXPECT_EQ(log.Count("NoSuchLayer"), 1);
}

TEST_F(SpriteRendererTest, PlacesTheSpriteAroundItsPivotInScreenPixels) {
    auto* r = MakeSprite("foot", eng::Sprite::Solid("Foot", 100, 50, eng::Color::White(), {0.5f, 0}, 50),
                         {1, 2, 0});
    r->transform().SetLocalScale({2, 1, 1});
    const eng::DrawCommand* c = Frame().FindSprite("Foot");
    ASSERT_NE(c, nullptr);
    // 100 x 50 pixels at 50 per unit is 2 x 1 units, doubled in x: 4 units wide, bottom-centre pivot.
    EXPECT_EQ(c->bounds, (eng::Rect{360 + 100 - 200, 640 + 200, 400, 100}));
}

TEST_F(SpriteRendererTest, FlipsMirrorTheImageNotThePlacement) {
    auto* r = MakeSprite("s", red, {});
    const eng::DrawCommand plain = *Frame().FindSprite("Red");
    r->SetFlipX(true);
    r->SetFlipY(true);
    const eng::DrawList& flipped = Frame();
    const eng::DrawCommand& c = *flipped.FindSprite("Red");
    EXPECT_EQ(c.bounds, plain.bounds);
    EXPECT_TRUE(c.flipX && c.flipY);
    // The lower-left corner shows the image's upper-right texel.
    const eng::DrawVertex& lowerLeft = flipped.vertices()[c.firstVertex];
    EXPECT_EQ(lowerLeft.uv, (eng::Vec2{1, 1}));
}

TEST_F(SpriteRendererTest, OnlyVisibleRenderersDraw) {
    MakeSprite("shown", red, {});
    MakeSprite("offScreen", red, {10, 0, 0});
    MakeSprite("transparent", red, {})->SetColor({1, 1, 1, 0});
    MakeSprite("disabled", red, {})->SetEnabled(false);
    MakeSprite("inactive", red, {})->gameObject().SetActive(false);
    MakeSprite("noSprite", nullptr, {});
    auto* destroyed = MakeSprite("destroyed", red, {});
    eng::Destroy(&destroyed->gameObject());
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"shown"}));
}

TEST_F(SpriteRendererTest, ReadsItsTemplateFields) {
    auto tmpl = eng::Resources::Load<eng::Template>("Prefabs/Marker");
    ASSERT_NE(tmpl, nullptr);
    eng::GameObject* marker = eng::Instantiate(*tmpl);
    auto* r = marker->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->sprite(), nullptr);
    EXPECT_EQ(r->sprite()->name(), "GreenFoot");
    EXPECT_EQ(r->sprite()->pivot(), (eng::Vec2{0.5f, 0}));
    EXPECT_EQ(r->color(), (eng::Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(r->flipX());
    EXPECT_FALSE(r->flipY());
    EXPECT_EQ(r->sortingLayerName(), "Item");
    EXPECT_EQ(r->sortingLayerIndex(), 2);
    EXPECT_EQ(r->sortingOrder(), 3);
    const eng::DrawCommand* c = Frame().FindSprite("GreenFoot");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->bounds, (eng::Rect{360 + 100 - 100, 640 + 200, 200, 200}));
}

}  // namespace

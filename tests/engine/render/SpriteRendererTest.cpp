/*
 * Checks which SpriteRenderers end up in a frame's draw list, in what order, and with what bounds,
 * colour and flips. The fixture sets the sorting layers and a camera; a test then makes sprites,
 * steps a frame and compares the recorded DrawCommands. Several tests change renderers between two
 * frames, because the draw order is carried over and has to pick up the change. A change shows
 * after the next Frame(), which also advances the app by one step.
 */
#include <gtest/gtest.h>

#include <functional>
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
    // Layers rank by their place in this list: Default 0, Map 1, Item 2 and so on. The list is
    // static and outlives the fixture, so TearDown sets it back for the tests that follow.
    void SetUp() override {
        eng::SortingLayers::Set({"Default", "Map", "Item", "Monster", "Player", "Effect", "Tips"});
        MakeCamera();
    }
    void TearDown() override { eng::SortingLayers::Set({"Default"}); }

    // The reference is to the renderer's own last frame, so copy whatever must outlive the next
    // call.
    const eng::DrawList& Frame() {
        app.StepFrames(1);
        return eng::Renderer::Current()->lastFrame();
    }

    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const auto& c : Frame().commands()) {
            // Commands whose source is null or not a component are skipped by the cast, so a list
            // of names can be shorter than the list of commands.
            if (auto* source = dynamic_cast<const eng::Component*>(c.source)) names.push_back(source->name());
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
    // itemFirst (3) is made before itemSecond (4), and that alone ranks them, since their layer,
    // order and depth tie. tips is made first and still drawn last, because its layer outweighs
    // its order of -1000.
    for (int i : {6, 3, 0, 5, 1, 4, 2}) {
        const Case& c = expected[static_cast<std::size_t>(i)];
        MakeSprite(c.name, red, {0, 0, c.z}, c.layer, c.order);
    }
    std::vector<std::string> want;
    for (const Case& c : expected)
        want.push_back(c.name);
    EXPECT_EQ(DrawnNames(), want);
}

// The order is kept from frame to frame: whatever changes a renderer's place takes effect on the
// next frame, whether it comes from the renderer, its transform or its parent.
TEST_F(SpriteRendererTest, ChangesBetweenFramesReorder) {
    struct Scene {
        eng::SpriteRenderer *a, *b, *c, *d;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Scene&) {}, {"a", "b", "c", "d"}},
        {"order raised past the rest", [](Scene& s) { s.a->SetSortingOrder(2); }, {"b", "c", "d", "a"}},
        {"order lowered to the front", [](Scene& s) { s.d->SetSortingOrder(-1); }, {"d", "a", "b", "c"}},
        {"two orders swapped",
         [](Scene& s) {
             // a and c trade orders: b and c now tie at 0, a and d at 1, and within a pair the one
             // enabled first comes first.
             s.a->SetSortingOrder(1);
             s.c->SetSortingOrder(0);
         },
         {"b", "c", "a", "d"}},
        {"moved farther",
         [](Scene& s) {
             // A larger z is farther away and drawn earlier, among equal orders: b passes a, with
             // which it shares order 0.
             s.b->transform().SetPosition({0, 0, 5});
         },
         {"b", "a", "c", "d"}},
        {"parent moved farther",
         [](Scene& s) {
             // d is not moved itself; its depth becomes 5 through holder. It passes c, with which
             // it shares order 1, and still comes after a and b, whose order is 0.
             eng::GameObject* holder = eng::GameObject::Create("holder");
             s.d->transform().SetParent(&holder->transform());
             holder->transform().SetPosition({0, 0, 5});
         },
         {"a", "b", "d", "c"}},
        {"layer changed", [](Scene& s) { s.a->SetSortingLayerName("Effect"); }, {"b", "c", "d", "a"}},
        {"enabled again, so last among equals",
         [](Scene& s) {
             // Enabling counts as joining anew, so a drops behind b, but not behind c and d, whose
             // order is higher.
             s.a->SetEnabled(false);
             s.a->SetEnabled(true);
         },
         {"b", "a", "c", "d"}},
        {"disabled", [](Scene& s) { s.b->SetEnabled(false); }, {"a", "c", "d"}},
        {"disabled after a reorder",
         [this](Scene& s) {
             s.a->SetSortingOrder(2);
             // The frame in between lets the reorder settle, so b leaves a list in which a is
             // already last.
             Frame();
             s.b->SetEnabled(false);
         },
         {"c", "d", "a"}},
        {"most disabled at once",
         [](Scene& s) {
             // Three of the four entries leave in one frame, the first among them.
             for (eng::SpriteRenderer* r : {s.a, s.b, s.c})
                 r->SetEnabled(false);
         },
         {"d"}},
        {"destroyed", [](Scene& s) { eng::Destroy(&s.c->gameObject()); }, {"a", "b", "d"}},
        {"added", [this](Scene&) { MakeSprite("e", red, {}, "Default", 0); }, {"a", "b", "e", "c", "d"}},
        {"destroyed and added",
         [this](Scene& s) {
             // One leaves and one joins before the same frame, so the number of renderers is
             // unchanged and can't reveal the change. e has order 1 like c and d and was enabled
             // after them, so it comes last.
             eng::Destroy(&s.a->gameObject());
             MakeSprite("e", red, {}, "Default", 1);
         },
         {"b", "c", "d", "e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // a and b tie on order and depth (a was enabled first), as do c and d.
        Scene scene{MakeSprite("a", red, {}), MakeSprite("b", red, {}),
                    MakeSprite("c", red, {}, "Default", 1), MakeSprite("d", red, {}, "Default", 1)};
        // This also steps a frame, so the change below is made to an order that already exists.
        ASSERT_EQ(DrawnNames(), (std::vector<std::string>{"a", "b", "c", "d"}));
        c.change(scene);
        EXPECT_EQ(DrawnNames(), c.drawn);
        const eng::SiblingList& live = app.app().world().roots();
        // Copied so that the loop does not walk the live sibling list while its objects are being
        // destroyed. Destroying a root takes its children along, which covers d under holder.
        const std::vector<eng::Transform*> roots(live.begin(), live.end());
        for (eng::Transform* root : roots) {
            if (root->gameObject().name() != "Main Camera") eng::Destroy(&root->gameObject());
        }
        // Lets the order take in the removals before the next case adds its own sprites.
        Frame();
    }
}

// Bringing the order up to date reads ahead of the entry it is at: the renderers destroyed since
// the last frame leave holes whose objects are gone, and far enough into the list that reading
// ahead reaches them they must still be passed over untouched.
TEST_F(SpriteRendererTest, RenderersDestroyedDeepInTheListLeaveTheRestInOrder) {
    eng::GameObject* holder = eng::GameObject::Create("holder");
    std::vector<eng::SpriteRenderer*> renderers;
    std::vector<std::string> kept;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "s" + std::to_string(i);
        renderers.push_back(MakeSprite(name, red, {}));
        renderers.back()->transform().SetParent(&holder->transform());
        // The twelve tie on layer, order and depth, so creation ranks them: s0 to s11 without s6
        // and s9.
        if (i != 6 && i != 9) kept.push_back(name);
    }
    // Builds the order with all twelve, so the two destroyed next are entries already in it.
    Frame();
    eng::Destroy(&renderers[6]->gameObject());
    eng::Destroy(&renderers[9]->gameObject());
    EXPECT_EQ(DrawnNames(), kept);
}

// The draw order keeps its own copy of what each renderer draws: a change made between frames shows
// on the next one, on the renderer changed only, also after the renderers moved up in the order or
// one took the place of another that left, and when it sets back a change made while disabled.
TEST_F(SpriteRendererTest, LookChangesBetweenFramesShow) {
    // The part of a DrawCommand that tells a renderer's look. Comparing vectors of it also checks
    // how many commands there are and in what order.
    struct Seen {
        std::string sprite;
        eng::Color color;
        bool flipX, flipY;
        bool operator==(const Seen&) const = default;
    };
    struct Case {
        const char* name;
        std::function<void(eng::SpriteRenderer* a, eng::SpriteRenderer* b)> change;
        std::vector<Seen> drawn;
    };
    const auto blue = eng::Sprite::Solid("Blue", 100, 100, eng::Color{0, 0, 1, 1});
    const eng::Color white = eng::Color::White(), dim{1, 1, 1, 0.5f};
    const std::vector<Case> cases = {
        {"sprite",
         [&](auto* a, auto*) { a->SetSprite(blue); },
         {{"Blue", white, false, false}, {"Red", white, false, false}}},
        {"colour",
         [&](auto* a, auto*) { a->SetColor(dim); },
         {{"Red", dim, false, false}, {"Red", white, false, false}}},
        {"flips",
         [](auto* a, auto*) {
             a->SetFlipX(true);
             a->SetFlipY(true);
         },
         {{"Red", white, true, true}, {"Red", white, false, false}}},
        {"made transparent",
         [](auto* a, auto*) {
             // Alpha 0 leaves a without a command, so one entry is expected, that of b.
             a->SetColor({1, 1, 1, 0});
         },
         {{"Red", white, false, false}}},
        {"sprite taken away", [](auto* a, auto*) { a->SetSprite(nullptr); }, {{"Red", white, false, false}}},
        {"set back after a change made while disabled",
         [&](auto* a, auto*) {
             a->SetEnabled(false);
             a->SetColor(dim);
             a->SetFlipX(true);
             a->SetEnabled(true);
             // This frame takes in the dim colour and the flip set while disabled. Setting both
             // back afterwards must count as a change again, although the values equal those a had
             // at the start.
             Frame();
             a->SetColor(white);
             a->SetFlipX(false);
         },
         {{"Red", white, false, false}, {"Red", white, false, false}}},
        {"the one behind, once the one ahead left",
         [&](auto* a, auto* b) {
             a->SetEnabled(false);
             // b moves up to the first place during this frame and changes colour after it, so the
             // new colour has to reach the place b holds now.
             Frame();
             b->SetColor(dim);
         },
         {{"Red", dim, false, false}}},
        {"one enabled in the place of one that left",
         [&](auto* a, auto*) {
             a->SetEnabled(false);
             // With order 2 late comes after b, so it fills the second of two places once a has
             // left.
             eng::SpriteRenderer* late = MakeSprite("late", red, {}, "Default", 2);
             Frame();
             late->SetColor(dim);
         },
         {{"Red", white, false, false}, {"Red", dim, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SpriteRenderer* a = MakeSprite("a", red, {});
        eng::SpriteRenderer* b = MakeSprite("b", red, {}, "Default", 1);
        // Without this frame the change would be part of the first build of the order instead of
        // an update to it.
        Frame();
        c.change(a, b);
        std::vector<Seen> seen;
        for (const eng::DrawCommand& command : Frame().commands())
            seen.push_back({command.sprite->name(), command.color, command.flipX, command.flipY});
        EXPECT_EQ(seen, c.drawn);
        const eng::SiblingList& live = app.app().world().roots();
        const std::vector<eng::Transform*> roots(live.begin(), live.end());
        for (eng::Transform* root : roots) {
            if (root->gameObject().name() != "Main Camera") eng::Destroy(&root->gameObject());
        }
        Frame();
    }
}

TEST_F(SpriteRendererTest, LayerListChangesTakeEffectOnNextFrame) {
    MakeSprite("a", red, {}, "Effect");
    MakeSprite("b", red, {}, "Map");
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"b", "a"}));
    // Effect goes from index 5 to 1 and Map from 1 to 2, which turns the two sprites round though
    // neither renderer was touched.
    eng::SortingLayers::Set({"Default", "Effect", "Map"});
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SpriteRendererTest, UnknownLayerDrawsAsDefaultAndIsLoggedOnce) {
    eng::testing::LogCapture log;
    MakeSprite("item", red, {}, "Item");
    // Order 99 would draw it last if order outweighed layer; as Default it ranks below Item and is
    // drawn first.
    MakeSprite("lost", red, {}, "NoSuchLayer", 99);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"lost", "item"}));
    // One more frame with the same unknown layer, to show that the message is not repeated.
    Frame();
    EXPECT_EQ(log.Count("NoSuchLayer"), 1);
}

TEST_F(SpriteRendererTest, PlacesTheSpriteAroundItsPivotInScreenPixels) {
    auto* r = MakeSprite("foot", eng::Sprite::Solid("Foot", 100, 50, eng::Color::White(), {0.5f, 0}, 50),
                         {1, 2, 0});
    r->transform().SetLocalScale({2, 1, 1});
    // The pivot at 1, 2 lands 100 and 200 pixels from the screen centre 360, 640, so on 460, 840.
    // The box is 400 wide and centred on 460, so it starts at x 260; its bottom edge is the
    // pivot's height, 840.
    const eng::DrawCommand* c = Frame().FindSprite("Foot");
    ASSERT_NE(c, nullptr);
    // 100 x 50 pixels at 50 per unit is 2 x 1 units, doubled in x: 4 units wide, bottom-centre pivot.
    EXPECT_EQ(c->bounds, (eng::Rect{360 + 100 - 200, 640 + 200, 400, 100}));
}

TEST_F(SpriteRendererTest, FlipsMirrorTheImageNotThePlacement) {
    auto* r = MakeSprite("s", red, {});
    // A copy, because the frame stepped below may replace the list this command sits in.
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
    MakeSprite("cornerQuarterIn", red, {3.6f, 6.4f, 0});  // the view is 7.2 x 12.8 around the origin
    // The sprites are 1 x 1 unit. This one's left edge is at 4.2 - 0.5 = 3.7, past 3.6; the next
    // one's top edge is at -7 + 0.5 = -6.5, under -6.4.
    MakeSprite("justPastTheRightEdge", red, {4.2f, 0, 0});
    MakeSprite("justBelowTheBottomEdge", red, {0, -7.0f, 0});
    MakeSprite("transparent", red, {})->SetColor({1, 1, 1, 0});
    MakeSprite("disabled", red, {})->SetEnabled(false);
    MakeSprite("inactive", red, {})->gameObject().SetActive(false);
    MakeSprite("noSprite", nullptr, {});
    auto* destroyed = MakeSprite("destroyed", red, {});
    eng::Destroy(&destroyed->gameObject());
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"shown", "cornerQuarterIn"}));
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
    // Item is the third name in the list given by SetUp, so its index is 2.
    EXPECT_EQ(r->sortingLayerIndex(), 2);
    EXPECT_EQ(r->sortingOrder(), 3);
    const eng::DrawCommand* c = Frame().FindSprite("GreenFoot");
    ASSERT_NE(c, nullptr);
    // The pivot sits at 460, 840, one unit right of the centre and two above it. The sprite is 2
    // units, or 200 pixels, wide and its pivot is in the middle, so the box starts at x 360.
    EXPECT_EQ(c->bounds, (eng::Rect{360 + 100 - 100, 640 + 200, 200, 200}));
}

}  // namespace

/*
 * Checks where UI rectangles end up and that drawing, hit tests and screen conversions agree about
 * it. The layout tests set anchors, pivots and sizes from code or from templates, then resize or
 * change parents and compare positions worked out by hand. The scaling tests change the screen,
 * the scaler or the camera and convert points both ways. The last test follows sibling order,
 * group alpha and canvas sort order through the draw list and the raycasts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

using uitest::UiFixture;

// The child's rectangle in its parent's space (no rotation or scale involved).
Rect InParent(const RectTransform& r) {
    // rect() is measured from the pivot and localPosition places the pivot in the parent, so their
    // sum is the rectangle there. For the "centred" case x is -25 + 10 = -15.
    Rect local = r.rect();
    Vec2 p = r.localPosition().xy();
    return {local.x + p.x, local.y + p.y, local.width, local.height};
}

// The fields are filled by position in the table below, so their order matters. The expected
// rectangle is measured from the parent's pivot, with y pointing up.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

TEST(RectLayout, AnchorsPivotAndStretchGiveTheRectangle) {
    UiFixture ui;
    // A 200 x 100 parent centred on its pivot: it spans x -100..100, y -50..50.
    GameObject* parent = ui.AddRect("Parent", {0, 0}, {200, 100}, nullptr, false);
    // The size is the span between the anchors plus sizeDelta: "stretched with insets" is 200 - 20
    // = 180 wide and 100 - 10 = 90 high. The anchored position places the pivot relative to the
    // anchors: in "bottom-right" the anchor is (100, -50), the pivot goes to (100, -10), and the
    // 60 x 20 box hangs left and down from there to (40, -30).
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {-15, 0, 50, 40}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 20}, {-95, 25, 30, 20}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-100, 20, 200, 30}},
        {"middle half, pivot low-left", {0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0}, {-50, -50, 100, 100}},
        {"bottom-right, pivot high-right", {1, 0}, {1, 0}, {1, 1}, {0, 40}, {60, 20}, {40, -30, 60, 20}},
    };
    for (const LayoutCase& c : cases) {
        GameObject* child = ui.AddRect(c.name, {}, {}, parent, false);
        RectTransform* r = UiFixture::Rect(child);
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(InParent(*r), c.expected) << c.name;
    }
}

TEST(RectLayout, ParentResizeKeepsAnchoredPositionsAndStretchesDescendants) {
    UiFixture ui;
    GameObject* parent = ui.AddRect("Parent", {0, 0}, {200, 100}, nullptr, false);
    GameObject* panel = ui.AddRect("Panel", {}, {}, parent, false);
    UiFixture::Rect(panel)->Stretch();
    GameObject* corner = ui.AddRect("Corner", {}, {20, 20}, panel, false);
    RectTransform* c = UiFixture::Rect(corner);
    // Both anchors sit in the panel's top-right corner, so the object keeps its distance from that
    // corner.
    c->SetAnchors({1, 1}, {1, 1});
    c->SetAnchoredPosition({-10, -10});

    // Only the outermost parent is resized; the change has to pass through the stretched panel to
    // reach the corner. There the anchor lands at (200, 150), and the offset of -10 each way gives
    // (190, 140).
    UiFixture::Rect(parent)->SetSizeDelta({400, 300});
    EXPECT_EQ(UiFixture::Rect(panel)->size(), (Vec2{400, 300}));
    EXPECT_EQ(c->anchoredPosition(), (Vec2{-10, -10}));
    EXPECT_EQ(c->localPosition().xy(), (Vec2{190, 140}));

    // Moving the transform directly is read back as an anchored position.
    c->SetLocalPosition({0, 0, 0});
    // The anchor is still at (200, 150), so a local position of zero reads as (-200, -150).
    EXPECT_EQ(c->anchoredPosition(), (Vec2{-200, -150}));
}

TEST(RectLayout, ReparentLaysOutAgainstTheNewParent) {
    UiFixture ui;
    GameObject* small = ui.AddRect("Small", {-200, 0}, {100, 100}, nullptr, false);
    GameObject* big = ui.AddRect("Big", {100, 0}, {300, 500}, nullptr, false);
    GameObject* screen = ui.AddRect("Screen", {}, {}, small, false);
    UiFixture::Rect(screen)->Stretch();

    // With false the layout values are kept and applied to the new parent, so the stretched screen
    // takes on Big's size and centre. The canvas centre is (360, 640) and Big lies 100 to its
    // right.
    screen->transform().SetParent(&big->transform(), false);
    EXPECT_EQ(UiFixture::Rect(screen)->size(), (Vec2{300, 500}));
    EXPECT_EQ(screen->transform().position().xy(), (Vec2{360 + 100, 640}));

    // Keeping the world position: the anchored position is what it takes in the new parent.
    screen->transform().SetParent(&small->transform(), true);
    EXPECT_EQ(screen->transform().position().xy(), (Vec2{360 + 100, 640}));
    // Small's centre is at x 360 - 200 = 160, so staying at 460 means an offset of 300.
    EXPECT_EQ(UiFixture::Rect(screen)->anchoredPosition(), (Vec2{300, 0}));
}

TEST(RectLayout, TemplateRectFields) {
    UiFixture ui;
    Template screen("Prefabs/UI/Test", nlohmann::json::parse(R"({
        "name": "Screen", "rect": {"stretch": true},
        "children": [{"name": "Title", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1],
                      "anchoredPosition": [0, -20], "sizeDelta": [300, 60], "scale": 2}}]
    })"));
    GameObject* copy = Instantiate(screen, &ui.canvasObject->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(UiFixture::Rect(copy)->size(), (Vec2{720, 1280}));
    auto* title = AsRect(*copy->transform().Find("Title"));
    ASSERT_NE(title, nullptr);
    // The top edge is 640 above the screen's centre, and 20 less gives 620. The scale works about
    // the pivot, so it does not move this point; its single number applies to all three axes.
    EXPECT_EQ(title->localPosition().xy(), (Vec2{0, 620}));
    EXPECT_EQ(title->localScale(), (Vec3{2, 2, 2}));
}

TEST(RectLayout, ANestedTemplateLaidOverWithAnotherPivotKeepsItsChildrenInItsRectangle) {
    UiFixture ui;
    // The root has to be set first, because the nested badge is loaded by its path under it.
    Resources::SetRoot(NS_TEST_FIXTURES "/ui");
    Template screen("Prefabs/UI/Test", nlohmann::json::parse(R"({
        "name": "Screen", "rect": {"stretch": true},
        "children": [{"template": "Prefabs/UI/Badge", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1]}}]
    })"));
    GameObject* copy = Instantiate(screen, &ui.canvasObject->transform());
    ASSERT_NE(copy, nullptr);
    // The badge hangs from the top edge; its corner is its own top-left corner.
    EXPECT_EQ(copy->transform().Find("Badge")->localPosition().xy(), (Vec2{0, 640}));
    // With the pivot at the top middle, the badge's top edge is at local y 0 and its left edge at
    // -100. Had the children kept positions measured from another pivot, the corner would lie
    // outside the badge's own corner.
    EXPECT_EQ(copy->transform().Find("Badge/Corner")->localPosition().xy(), (Vec2{-100, 0}));
}

TEST(CanvasScaling, MatchWidthOrHeightScalesTheCanvasAndItsPoints) {
    UiFixture ui;
    auto* scaler = ui.canvasObject->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // At 0 only the width counts: 720 / 1080 is two thirds, and 1280 pixels divided by that make
    // the canvas 1920 units high.
    scaler->SetMatchWidthOrHeight(0);
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 720.0f / 1080.0f);
    EXPECT_NEAR(UiFixture::Rect(ui.canvasObject)->size().y, 1920, 1e-3);

    Device::SetScreenSize(1080, 2340);  // taller than the reference: match by height
    // At 1 only the height counts. The factor is 1.21875, which leaves the canvas about 886 units
    // wide, less than the reference width.
    scaler->SetMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2340.0f / 1920.0f);
    EXPECT_NEAR(UiFixture::Rect(ui.canvasObject)->size().x, 1080 / (2340.0f / 1920.0f), 1e-2);

    // A 100 x 100 box at the canvas centre, offset 50 canvas units to the right.
    GameObject* box = ui.AddRect("Box", {50, 0}, {100, 100});
    Vec2 local;
    // The point is the centre of the screen, and the box lies 50 units to the right of it, so seen
    // from the box it is at -50.
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*UiFixture::Rect(box), {540, 1170}, local));
    EXPECT_NEAR(local.x, -50, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    Vec2 screen;
    ASSERT_TRUE(RectCenterOnScreen(*UiFixture::Rect(box), screen));
    // Canvas units become pixels through the factor: 50 * 1.21875 is about 61 pixels right of the
    // centre.
    EXPECT_NEAR(screen.x, 540 + 50 * ui.canvas->scaleFactor(), 1e-3);
}

TEST(CanvasScaling, AUiCameraAndTheCanvasAgreeOnScreenPoints) {
    UiFixture ui;
    GameObject* eye = GameObject::Create("UICamera");
    auto* camera = eye->AddComponent<Camera>();
    // The orthographic size is half the view's height, so 12.8 world units cover the 1280 canvas
    // units, 0.01 each.
    camera->SetOrthographicSize(6.4f);
    eye->transform().SetPosition({5, 3, -10});
    ui.canvas->SetCamera(camera);
    GameObject* box = ui.AddRect("Box", {100, -200}, {50, 50});

    // The canvas is centred on the camera at (5, 3), so the box's offset of (100, -200) units
    // comes to (6, 1) in the world.
    Vec2 world = box->transform().position().xy();
    EXPECT_NEAR(world.x, 5 + 1.0f, 1e-4) << "100 canvas units at 0.01 world units each";
    EXPECT_NEAR(world.y, 3 - 2.0f, 1e-4);
    Vec3 viaCamera = camera->WorldToScreenPoint({world.x, world.y, 0});
    Vec2 viaCanvas = ui.canvas->WorldToScreenPoint(world);
    EXPECT_NEAR(viaCamera.x, viaCanvas.x, 1e-2);
    EXPECT_NEAR(viaCamera.y, viaCanvas.y, 1e-2);
    EXPECT_EQ(EventSystem::Current()->RaycastObject(UiFixture::Screen({100, -200})), box);
}

TEST(SiblingOrder, DecidesDrawingAndHits) {
    UiFixture ui;
    GameObject* a = ui.AddRect("A", {0, 0}, {100, 100});
    GameObject* b = ui.AddRect("B", {20, 0}, {100, 100});
    EventSystem* events = EventSystem::Current();
    // A covers x -50 to 50 and B -30 to 70, so x 10 lies in both and the order alone decides.
    Vec2 overlap = UiFixture::Screen({10, 0});
    EXPECT_EQ(events->RaycastObject(overlap), b);

    DrawList list;
    UiRenderer::DrawCanvas(*ui.canvas, list);
    ASSERT_EQ(list.commands().size(), 2u);
    // Commands run from back to front, so the last one at a point is what shows on top there, and
    // it must match the raycast.
    EXPECT_EQ(list.commands()[0].source, a->GetComponent<Image>());
    EXPECT_EQ(list.At(overlap).back()->source, b->GetComponent<Image>());

    b->transform().SetAsFirstSibling();
    EXPECT_EQ(events->RaycastObject(overlap), a);
    list.Clear();
    UiRenderer::DrawCanvas(*ui.canvas, list);
    EXPECT_EQ(list.At(overlap).back()->source, a->GetComponent<Image>());

    // A faded group draws at its alpha; a hidden one not at all, and takes no hits.
    a->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    list.Clear();
    UiRenderer::DrawCanvas(*ui.canvas, list);
    EXPECT_FLOAT_EQ(list.At(overlap).back()->color.a, 0.5f);
    a->SetActive(false);
    EXPECT_EQ(events->RaycastObject(overlap), b);

    // A canvas of a higher sort order is on top whenever it was made.
    b->transform().SetAsLastSibling();
    ui.canvas->SetSortOrder(5);
    GameObject* overlay = GameObject::Create("Overlay", nullptr, TransformKind::Rect);
    overlay->AddComponent<Canvas>()->SetSortOrder(1);
    GameObject* cover = ui.AddRect("Cover", {0, 0}, {720, 1280}, overlay);
    // The overlay is newer but has the lower order, 1 against 5, so the older canvas wins. A is
    // still inactive, which leaves B as the hit. Lowering that canvas to 0 turns the result round.
    EXPECT_EQ(events->RaycastObject(overlap), b);
    ui.canvas->SetSortOrder(0);
    EXPECT_EQ(events->RaycastObject(overlap), cover);
}

}  // namespace
}  // namespace eng

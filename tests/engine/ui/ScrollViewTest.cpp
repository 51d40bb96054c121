/*
 * Drives virtual grids, lists and a carousel headlessly, with a scripted finger and stepped time.
 * The scroll tests add a grid to a masked 400 x 600 view and set a count, which makes and names
 * cells; they then scroll by code or finger and look cells up by index, null meaning that the
 * index has no cell now. The carousel tests collect positions and selections through callbacks
 * instead. Glides, springs and eased scrolls move on while the app is stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/VirtualGrid.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

using uitest::UiFixture;

// A 400 x 600 scroll view at the screen centre with a content child.
class ScrollViewTest : public ::testing::Test {
  protected:
    ScrollViewTest() {
        view = ui.AddRect("Scroll", {0, 0}, {400, 600});
        view->AddComponent<RectMask>();
        GameObject* content = ui.AddRect("Content", {0, 0}, {400, 600}, view, false);
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(UiFixture::Rect(content));
    }
    template <class T>
    T* AddGrid(Vec2 cellSize) {
        T* grid = view->AddComponent<T>();
        grid->SetCellSize(cellSize);
        // Counts the cells made, apart from the updates counted below, so that a test can tell
        // reuse from creation: a jump leaves made at 24 while the names change.
        grid->cells.factory = [this](Transform& parent) {
            ++made;
            GameObject* cell = GameObject::Create("Cell", &parent, TransformKind::Rect);
            cell->AddComponent<Image>();
            return cell;
        };
        grid->onCellUpdate = [this](GameObject& cell, int index) {
            cell.SetName("Cell" + std::to_string(index));
            ++updates;
        };
        return grid;
    }
    // The screen y of a cell's centre.
    static float ScreenY(GameObject* cell) {
        Vec2 p;
        EXPECT_TRUE(RectCenterOnScreen(*UiFixture::Rect(cell), p));
        return p.y;
    }

    UiFixture ui;
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    int made = 0;
    int updates = 0;
};

// Cells 100 wide give 400 / 100 = 4 columns, and 600 / 100 gives 6 rows, so items 0 to 23 have
// cells. Item 500 starts row 125; with it at the top the view again needs six rows and no new
// cell.
TEST_F(ScrollViewTest, AGridOfAThousandItemsMakesOnlyTheVisibleCells) {
    auto* grid = AddGrid<VirtualGrid>({100, 100});
    grid->SetCount(1000);
    EXPECT_EQ(grid->columns(), 4);
    EXPECT_EQ(made, 24) << "six rows of four fill the view";
    ASSERT_NE(grid->CellAt(23), nullptr);
    EXPECT_EQ(grid->CellAt(24), nullptr);

    grid->JumpTo(500, 0);
    EXPECT_EQ(made, 24) << "cells are reused";
    ASSERT_NE(grid->CellAt(500), nullptr);
    EXPECT_EQ(grid->CellAt(500)->name(), "Cell500");
    EXPECT_EQ(grid->CellAt(0), nullptr);

    updates = 0;
    grid->RefreshVisibleCells();
    EXPECT_EQ(updates, 24);
    // Three items fill one row of 100, less than the view's 600, so the offset of 12500 left by
    // the jump has to fall back to 0.
    grid->SetCount(3);
    EXPECT_EQ(grid->CellAt(2)->name(), "Cell2");
    EXPECT_EQ(grid->CellAt(3), nullptr);
    EXPECT_FLOAT_EQ(scroll->contentPosition().y, 0) << "a shorter list pulls the view back to its top";
}

TEST_F(ScrollViewTest, AGridFilledWhileHiddenShowsItsCellsWhenShown) {
    view->SetActive(false);
    auto* grid = AddGrid<VirtualGrid>({100, 100});
    grid->SetCount(10);  // before its first activation
    view->SetActive(true);
    ui.app.StepFrames(1);
    EXPECT_EQ(made, 10);
    EXPECT_NE(grid->CellAt(9), nullptr);
}

TEST_F(ScrollViewTest, ScrollToIndexLandsItAtTheAlignment) {
    auto* list = AddGrid<VirtualList>({400, 100});
    list->SetPadding(20, 20);
    list->SetSpacing({0, 10});
    list->SetCount(100);
    struct Case {
        int index;
        float alignment;
        float screenY;  // of the cell's centre; the view spans y 340..940
    };
    // Alignment 0 puts the cell's top at the view's top, 1 its bottom at the view's bottom.
    // Centring item 0 would pull the content below the top, so the offset stays 0 and the padding
    // decides: 940 - 20 - 50 = 870. Item 99 is held by the end of the list in the same way, at
    // 410.
    const Case cases[] = {{50, 0, 940 - 50},
                          {50, 0.5f, 640},
                          {50, 1, 340 + 50},
                          {0, 0.5f, 940 - 20 - 50},
                          {99, 0, 340 + 20 + 50}};
    for (const Case& c : cases) {
        int completions = 0;
        // The callback refers to this pass's counter, so the scroll must end within the pass; 0.75
        // s outlasts its 0.5 s.
        list->ScrollTo(c.index, 0.5f, Ease::InOutQuint, c.alignment).OnComplete([&] { ++completions; });
        ui.app.StepSeconds(0.75f);
        ASSERT_NE(list->CellAt(c.index), nullptr) << c.index;
        EXPECT_NEAR(ScreenY(list->CellAt(c.index)), c.screenY, 1e-2) << c.index << " at " << c.alignment;
        EXPECT_EQ(completions, 1);
    }
    list->JumpTo(10, 0);
    EXPECT_NEAR(ScreenY(list->CellAt(10)), 890, 1e-2);
}

TEST_F(ScrollViewTest, DragMovesTheContentGlidesOnAndSpringsBackAtTheEdge) {
    auto* list = AddGrid<VirtualList>({400, 100});
    list->SetCount(50);
    testing::UiDriver finger;
    Vec2 start = UiFixture::Screen({0, -200});
    finger.Down(start);
    for (int i = 1; i <= 6; ++i) {
        finger.Move(start + Vec2{0, 40.0f * i});
        ui.app.StepFrames(1);
    }
    float released = scroll->contentPosition().y;
    EXPECT_NEAR(released, 240, 1) << "follows the finger from where it went down";
    finger.Up(start + Vec2{0, 240});
    ui.app.StepFrames(10);
    EXPECT_GT(scroll->contentPosition().y, released + 50) << "inertia";
    ui.app.StepSeconds(5);
    EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));

    // Pulled past the top, it follows less than the finger and springs back after the release.
    list->JumpTo(0, 0);
    finger.Down(start);
    // No frame is stepped before the checks: the move acts at once. The finger ends at screen y
    // 130, below the view's edge at 340, and the content still follows it.
    finger.Move(start + Vec2{0, -310});
    EXPECT_LT(scroll->contentPosition().y, 0);
    EXPECT_GT(scroll->contentPosition().y, -300);
    finger.Up(start + Vec2{0, -310});
    ui.app.StepSeconds(2);
    EXPECT_NEAR(scroll->contentPosition().y, 0, 0.5f);
}

TEST_F(ScrollViewTest, CellButtonsTakeTapsButNotDragsAndMasksCutHits) {
    auto* list = AddGrid<VirtualList>({400, 100});
    std::vector<int> clicked;
    // Set before SetCount, which makes the first cells. The name is read at the click, not when
    // the listener is added, because a reused cell may show another row by then; substr(4) drops
    // "Cell" and leaves the index.
    list->cells.onCreated = [&clicked](GameObject& cell) {
        cell.AddComponent<Button>()->onClick.Add(
            [&clicked, &cell] { clicked.push_back(std::stoi(cell.name().substr(4))); });
    };
    list->SetCount(20);
    testing::UiDriver finger;
    finger.Tap(UiFixture::Screen({0, 300 - 150}));  // the second row
    EXPECT_EQ(clicked, (std::vector<int>{1}));
    finger.Drag(UiFixture::Screen({0, 0}), UiFixture::Screen({0, 120}), 4);
    EXPECT_EQ(clicked, (std::vector<int>{1})) << "the scroll view took the drag";
    EXPECT_NEAR(scroll->contentPosition().y, 120, 1);

    // The row just below the view is there (the cell of the partly shown row) but cut off.
    list->JumpTo(0, 0);
    GameObject* below = list->CellAt(6) ? list->CellAt(6) : nullptr;
    EXPECT_EQ(below, nullptr);
    // At offset 50, row 6 lies 550 to 650 down the 600 high view. Both points below fall on its
    // rectangle, 25 above and 25 below the view's edge, and the mask lets just the first one hit.
    scroll->SetContentPosition({0, 50});
    ASSERT_NE(list->CellAt(6), nullptr);
    EXPECT_EQ(EventSystem::Current()->RaycastObject(UiFixture::Screen({0, -300 + 25})), list->CellAt(6));
    EXPECT_EQ(EventSystem::Current()->RaycastObject(UiFixture::Screen({0, -300 - 25})), nullptr);
}

class CarouselTest : public ::testing::Test {
  protected:
    CarouselTest() {
        GameObject* strip = ui.AddRect("Levels", {0, 0}, {500, 200});
        carousel = strip->AddComponent<Carousel>();
        carousel->cells.factory = [](Transform& parent) {
            return GameObject::Create("Card", &parent, TransformKind::Rect);
        };
        carousel->onCellPosition = [this](GameObject&, int index, float normalized) {
            positions[index] = normalized;
        };
        // Added before SetCount, so a report from filling the carousel would show up; the first
        // test finds just the 2 from JumpTo.
        carousel->onSelectionChanged.Add([this](int index) { selections.push_back(index); });
        carousel->SetCount(10);
        carousel->JumpTo(2);
    }
    // Drags by `items` item widths (100 px each: 500 px view, interval 0.2) over `frames` frames.
    void Drag(float items, int frames) {
        Vec2 start = UiFixture::Screen({0, 0});
        finger.Down(start);
        for (int i = 1; i <= frames; ++i) {
            // Moving left raises the position. The frame count sets the speed: 1.3 items over 40
            // frames is 3.25 px a frame, 1 item over 3 frames about 33.
            finger.Move(start - Vec2{100 * items * static_cast<float>(i) / static_cast<float>(frames), 0});
            ui.app.StepFrames(1);
        }
        finger.Up(start - Vec2{100 * items, 0});
    }

    UiFixture ui;
    Carousel* carousel = nullptr;
    testing::UiDriver finger;
    std::map<int, float> positions;
    std::vector<int> selections;
};

TEST_F(CarouselTest, SettlesOnTheNearestItemAndReportsIt) {
    EXPECT_EQ(selections, (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(positions[2], 0.5f);
    EXPECT_FLOAT_EQ(positions[3], 0.7f);

    Drag(1.3f, 40);  // slowly: no glide
    ui.app.StepSeconds(1);
    EXPECT_FLOAT_EQ(carousel->position(), 3);
    EXPECT_EQ(selections, (std::vector<int>{2, 3}));

    Drag(0.3f, 40);  // not far enough: back to the same item, nothing new to report
    ui.app.StepSeconds(1);
    EXPECT_FLOAT_EQ(carousel->position(), 3);
    EXPECT_EQ(selections, (std::vector<int>{2, 3}));
}

TEST_F(CarouselTest, ASwipeGlidesOnAndCodeScrollsWithEasing) {
    Drag(1, 3);
    ui.app.StepSeconds(3);
    // The finger alone takes 2 to 3. As the position is whole at rest, more than 4 means at least
    // 5, and two selections mean that the items passed on the way went unreported.
    EXPECT_GT(carousel->position(), 4) << "the flick carried it further than the finger went";
    EXPECT_FLOAT_EQ(carousel->position(), std::round(carousel->position()));
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_EQ(selections.back(), static_cast<int>(carousel->position()));

    carousel->ScrollTo(0, 0.35f, Ease::OutCubic);
    ui.app.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(carousel->position(), 0);
    EXPECT_EQ(selections.back(), 0);
    EXPECT_LE(carousel->cells.size(), 5u + 2u);
}

}  // namespace
}  // namespace eng

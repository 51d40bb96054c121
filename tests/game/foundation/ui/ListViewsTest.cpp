#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualGrid.h"
#include "game/foundation/profile/ItemCellData.h"
#include "game/foundation/ui/Cell.h"
#include "game/foundation/ui/FocusView.h"
#include "game/foundation/ui/ScrollCellView.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using eng::uitest::UiFixture;

// A cell that notes each fill: which item and whether it was the selected one by then.
class ProbeCell final : public Cell {
  public:
    explicit ProbeCell(std::vector<std::string>* fills) : fills_(fills) {}
    void UpdateContent(const ItemData& itemData) override {
        const auto* item = dynamic_cast<const ItemCellData*>(&itemData);
        fills_->push_back(std::to_string(item ? item->Id : -1) + (IsSelected() ? "*" : ""));
    }

  private:
    std::vector<std::string>* fills_;
};

ItemDataList Items(int count) {
    ItemDataList items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::make_shared<ItemCellData>(i, 1, nullptr));
    return items;
}

// A 400 x 600 list of 100 x 100 cells (a grid of four columns or a list of one), and a 500 x 200
// carousel of cards 100 px apart, each with 50 items of probe cells that take taps.
class ListViews : public ::testing::Test {
  protected:
    ListViews() {
        gridObject = MakeScrollView<eng::VirtualGrid>("Grid", {100, 100});
        grid = gridObject->AddComponent<GridView>();
        listObject = MakeScrollView<eng::VirtualList>("List", {400, 100});
        list = listObject->AddComponent<ListView>();
        eng::GameObject* strip = ui.AddRect("Levels", {0, 0}, {500, 200});
        carousel = strip->AddComponent<eng::Carousel>();
        carousel->cells.factory = [this](eng::Transform& parent) { return MakeCell(parent); };
        focus = strip->AddComponent<FocusView>();
        focus->OnSelectionChanged([this](int index) { reports.push_back(index); });

        grid->UpdateContents(Items(kCount));
        list->UpdateData(Items(kCount));
        focus->UpdateData(Items(kCount));
        fills.clear();
    }

    template <class Layout>
    eng::GameObject* MakeScrollView(std::string name, eng::Vec2 cellSize) {
        eng::GameObject* view = ui.AddRect(std::move(name), {0, 0}, {400, 600});
        view->AddComponent<eng::RectMask>();
        eng::GameObject* content = ui.AddRect("Content", {0, 0}, {400, 600}, view, false);
        view->AddComponent<eng::ScrollRect>()->SetContent(UiFixture::Rect(content));
        auto* layout = view->AddComponent<Layout>();
        layout->SetCellSize(cellSize);
        layout->cells.factory = [this](eng::Transform& parent) { return MakeCell(parent); };
        view->SetActive(false);  // one view at a time takes the screen
        return view;
    }
    eng::GameObject* MakeCell(eng::Transform& parent) {
        eng::GameObject* cell = eng::GameObject::Create("Cell", &parent, eng::TransformKind::Rect);
        cell->AddComponent<eng::Image>();
        auto* probe = cell->AddComponent<ProbeCell>(&fills);
        cell->AddComponent<eng::Button>()->onClick.Add([probe] { probe->OnCellClick(); });
        return cell;
    }
    // How far each view has come: the scroll distance of a list, the position of the carousel.
    float Scroll(const eng::GameObject* view) const {
        if (view == &carousel->gameObject()) return carousel->position();
        return view->GetComponent<eng::ScrollRect>()->contentPosition().y;
    }

    static constexpr int kCount = 50;
    UiFixture ui;
    eng::GameObject* gridObject = nullptr;
    eng::GameObject* listObject = nullptr;
    GridView* grid = nullptr;
    ListView* list = nullptr;
    eng::Carousel* carousel = nullptr;
    FocusView* focus = nullptr;
    std::vector<std::string> fills;
    std::vector<int> reports;
};

TEST_F(ListViews, SelectingOutsideTheItemsDoesNothing) {
    for (int index : {-1, kCount}) {
        grid->SelectCell(index);
        list->SelectCell(index);
        focus->SelectCell(index);
        ui.app.StepSeconds(1);
        EXPECT_EQ(grid->SelectedIndex(), -1) << index;
        EXPECT_EQ(list->SelectedIndex(), -1) << index;
        EXPECT_EQ(focus->SelectedIndex(), -1) << index;
        EXPECT_FLOAT_EQ(Scroll(gridObject), 0) << index;
        EXPECT_FLOAT_EQ(Scroll(listObject), 0) << index;
        EXPECT_FLOAT_EQ(carousel->position(), 0) << index;
    }
    EXPECT_TRUE(fills.empty());
    EXPECT_TRUE(reports.empty());
    focus->SelectNextCell();  // from nothing selected to the first item
    EXPECT_EQ(focus->SelectedIndex(), 0);
}

// Each view highlights at once and then scrolls the selection to the middle with its own timing
// and easing: a quarter of the way through, the eased fraction tells the curves apart.
TEST_F(ListViews, SelectionHighlightsFirstThenScrollsWithTheViewsTimingAndEasing) {
    struct Case {
        const char* label;
        float duration;
        eng::Ease ease;
    };
    const Case cases[] = {{"grid", 0.4f, eng::Ease::InOutQuint},
                          {"list", 0.35f, eng::Ease::OutCubic},
                          {"carousel", 0.35f, eng::Ease::OutCubic}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string label = c.label;
        eng::GameObject* view = label == "grid"   ? gridObject
                                : label == "list" ? listObject
                                                  : &carousel->gameObject();
        view->SetActive(true);
        const int index = label == "grid" ? 25 : 30;
        auto select = [&](int i) {
            if (label == "grid") grid->SelectCell(i);
            if (label == "list") list->SelectCell(i);
            if (label == "carousel") focus->SelectCell(i);
        };

        fills.clear();
        select(1);  // in view: highlighted before anything has moved
        EXPECT_NE(std::find(fills.begin(), fills.end(), "1*"), fills.end());
        ui.app.StepSeconds(1);
        const float from = Scroll(view);
        const float to = label == "carousel"
                             ? static_cast<float>(index)
                             : view->GetComponent<eng::VirtualGrid>()->ScrollOffsetFor(index, 0.5f);

        select(index);
        const float step = c.duration / 20;
        ui.app.StepFrames(5, step);
        const float quarter = (Scroll(view) - from) / (to - from);
        EXPECT_NEAR(quarter, eng::Evaluate(c.ease, 0.25f), 0.02f);
        ui.app.StepFrames(15, step);
        EXPECT_NEAR(Scroll(view), to, 1e-3f) << "there when the time is up";
        view->SetActive(false);
    }
}

TEST_F(ListViews, TheSelectedIndexScrollsAgainInListsAndDoesNothingInTheCarousel) {
    gridObject->SetActive(true);
    grid->SelectCell(30);
    ui.app.StepSeconds(1);
    const float middle = Scroll(gridObject);
    grid->JumpTo(0, Alignment::Upper);
    fills.clear();
    grid->SelectCell(30);
    EXPECT_TRUE(fills.empty()) << "no refresh for the same selection";
    ui.app.StepSeconds(1);
    EXPECT_FLOAT_EQ(Scroll(gridObject), middle) << "but it scrolls there again";

    focus->SelectCell(3);
    ui.app.StepSeconds(1);
    fills.clear();
    focus->SelectCell(3);
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(reports, (std::vector<int>{3}));
}

TEST_F(ListViews, TheCarouselReportsEachNewSelectionOnceHoweverItCame) {
    eng::testing::UiDriver finger;
    focus->SelectCell(2);  // from code
    ui.app.StepSeconds(1);
    EXPECT_EQ(reports, (std::vector<int>{2}));

    ASSERT_NE(carousel->CellAt(3), nullptr);
    finger.Tap(UiFixture::Screen({100, 0}));  // the card right of the middle one
    ui.app.StepSeconds(1);
    EXPECT_EQ(reports, (std::vector<int>{2, 3}));
    EXPECT_FLOAT_EQ(carousel->position(), 3);

    const eng::Vec2 start = UiFixture::Screen({0, 0});
    finger.Down(start);
    for (int i = 1; i <= 40; ++i) {  // slowly two cards on: no glide
        finger.Move(start - eng::Vec2{200.0f * static_cast<float>(i) / 40, 0});
        ui.app.StepFrames(1);
    }
    finger.Up(start - eng::Vec2{200, 0});
    ui.app.StepSeconds(1);
    EXPECT_EQ(reports, (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(focus->SelectedIndex(), 5);

    // New items on the same selection: the screen selects again and hears about it, so it shows
    // the new item rather than what it showed before.
    focus->UpdateData(Items(kCount));
    focus->SelectCell(5);
    ui.app.StepSeconds(1);
    EXPECT_EQ(reports, (std::vector<int>{2, 3, 5, 5}));
    focus->SelectPrevCell();
    ui.app.StepSeconds(1);
    EXPECT_EQ(reports, (std::vector<int>{2, 3, 5, 5, 4}));
}

}  // namespace

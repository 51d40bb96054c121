/*
 * Checks widgets by tapping, typing or stepping time, then reading back their values, what their
 * listeners heard, and what was laid out or drawn. Listeners append to locals of the test, so the
 * order and number of reports can be compared as well as the end state. One test loads a whole
 * screen from a template and checks that its parts act on each other as wired there.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VirtualGrid.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

using uitest::UiFixture;

class WidgetTest : public ::testing::Test {
  protected:
    UiFixture ui;
    testing::UiDriver finger;
};

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
    auto* group = ui.canvasObject->AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        std::string name = "Tab" + std::to_string(i);
        GameObject* o = ui.AddRect(name, {-200.0f + 200 * i, 0}, {100, 100});
        auto* t = o->AddComponent<Toggle>();
        // The start state is set silently, and before the listener is added, so changes holds what
        // the taps did and nothing else.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.Add([&changes, name](bool on) { changes.push_back(name + (on ? ":on" : ":off")); });
        toggles.push_back(t);
    }
    finger.Tap("Canvas/Tab1");
    // The order is part of the check: the toggle that loses its place reports off before the
    // tapped one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab0:off", "Tab1:on"}));
    EXPECT_EQ(group->ActiveToggle(), toggles[1]);
    finger.Tap("Canvas/Tab1");
    EXPECT_TRUE(toggles[1]->isOn()) << "the group keeps one on";

    group->SetAllowSwitchOff(true);
    finger.Tap("Canvas/Tab1");
    EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndClamps) {
    GameObject* bar = ui.AddRect("Bar", {0, 0}, {400, 40});
    GameObject* fill = ui.AddRect("Fill", {0, 0}, {0, 0}, bar);
    auto* slider = bar->AddComponent<Slider>();
    slider->SetFillRect(UiFixture::Rect(fill));
    std::vector<float> values;
    slider->onValueChanged.Add([&values](float v) { values.push_back(v); });
    // The range ends at 1 until it is set, so 2 is clamped. The fill has a size delta of 0 and
    // gets its 400 from anchors spread over the bar.
    slider->SetValue(2);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_EQ(UiFixture::Rect(fill)->size().x, 400);

    // The value 1 also fits the new range, so neither of these calls reports a change: values ends
    // as 1 and 6.
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    finger.Tap(UiFixture::Screen({50, 0}));  // 250 of 400 from the left: 6.25
    EXPECT_FLOAT_EQ(slider->value(), 6);
    // The fill follows the rounded value, 6 of 10, not the pointer's 0.625.
    EXPECT_FLOAT_EQ(UiFixture::Rect(fill)->anchorMax().x, 0.6f);
    EXPECT_EQ(values, (std::vector<float>{1, 6}));

    slider->SetInteractable(false);
    // Taken as input, this tap would be 50 of 400, or 1.25, and round to 1.
    finger.Tap(UiFixture::Screen({-150, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 6);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextWhileFocused) {
    GameObject* field = ui.AddRect("Level", {0, 0}, {300, 60});
    GameObject* label = ui.AddRect("Label", {0, 0}, {300, 60}, field, false);
    auto* text = label->AddComponent<Text>();
    auto* input = field->AddComponent<InputField>();
    input->SetTextComponent(text);
    input->SetContentType(InputField::ContentType::IntegerNumber);
    std::vector<std::string> ended;
    input->onEndEdit.Add([&ended](const std::string& t) { ended.push_back(t); });
    EventSystem& events = *EventSystem::Current();

    events.TypeText("5");
    EXPECT_EQ(input->text(), "") << "not focused yet";
    finger.Tap("Canvas/Level");
    EXPECT_TRUE(input->isFocused());
    // The integer type drops the letter and the minus in the middle and keeps the digits around
    // them.
    events.TypeText("12a-3");
    EXPECT_EQ(input->text(), "123");
    events.Backspace();
    events.Submit();
    EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
    EXPECT_FALSE(input->isFocused());
    EXPECT_EQ(text->text(), "12");

    // Text, a limit in characters (not bytes), and the end of an edit by a press elsewhere.
    input->SetContentType(InputField::ContentType::Standard);
    input->SetCharacterLimit(3);
    // Clears the 12 left from before, which would use up two of the three characters. The four
    // typed below take 3 bytes each in UTF-8, so a limit in bytes would not let even one through.
    input->SetText("");
    finger.Tap("Canvas/Level");
    events.TypeText("你好吗呀");
    EXPECT_EQ(input->text(), "你好吗");
    finger.Tap(UiFixture::Screen({0, 400}));
    EXPECT_EQ(ended.back(), "你好吗");
}

TEST_F(WidgetTest, ImageFillsDrawThePartShown) {
    GameObject* bar = ui.AddRect("Bar", {0, 0}, {200, 100});
    auto* image = bar->GetComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.25f);
    DrawList list;
    UiRenderer::DrawCanvas(*ui.canvas, list);
    ASSERT_EQ(list.commands().size(), 1u);
    // A 200 x 100 bar about the screen centre (360, 640) starts at 260, 590; a quarter from the
    // left is 50 wide.
    EXPECT_EQ(list.commands()[0].bounds, (Rect{260, 590, 50, 100}));

    image->SetFillMethod(Image::FillMethod::Vertical);
    image->SetFillOrigin(1);  // from the top
    // Cleared so that the first command is the new drawing. The top quarter of 590 to 690 is 25
    // high and starts at 665.
    list.Clear();
    UiRenderer::DrawCanvas(*ui.canvas, list);
    EXPECT_EQ(list.commands()[0].bounds, (Rect{260, 665, 200, 25}));

    // Half a turn clockwise from the bottom covers the left half.
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(0);
    image->SetFillAmount(0.5f);
    list.Clear();
    UiRenderer::DrawCanvas(*ui.canvas, list);
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_NEAR(list.commands()[0].bounds.x, 260, 1e-3);
    EXPECT_NEAR(list.commands()[0].bounds.width, 100, 1e-3);
    EXPECT_NEAR(list.commands()[0].bounds.height, 100, 1e-3);
}

TEST_F(WidgetTest, UiTweensFadeResizeAndTypeOut) {
    GameObject* panel = ui.AddRect("Panel", {0, 0}, {200, 100});
    auto* group = panel->AddComponent<CanvasGroup>();
    GameObject* label = ui.AddRect("Label", {0, 0}, {200, 100}, panel, false);
    auto* text = label->AddComponent<Text>();
    FadeTo(*group, 0, 1).SetEase(Ease::Linear);
    HeightTo(*UiFixture::Rect(panel), 300, 1).SetEase(Ease::Linear);
    TextTo(*text, "Hello", 1).SetEase(Ease::Linear);
    FadeTo(*panel->GetComponent<Image>(), 0.5f, 1).SetEase(Ease::Linear);
    // Two steps of 0.25 s reach half of the 1 s tweens: the group goes from 1 to 0.5, the height
    // from 100 to 200, the image from 1 to 0.75. Half of five letters is 2.5, and just whole
    // letters show, so "He".
    ui.app.StepSeconds(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(UiFixture::Rect(panel)->size().y, 200);
    EXPECT_EQ(text->text(), "He");
    EXPECT_FLOAT_EQ(panel->GetComponent<Image>()->alpha(), 0.75f);
    ui.app.StepSeconds(0.5f, 0.25f);
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST(WidgetTemplates, AScreenTemplateWiresItsWidgets) {
    UiFixture ui;
    Resources::SetRoot(NS_TEST_FIXTURES "/ui");
    GameObject* screen = Instantiate("Prefabs/UI/Settings", &ui.canvasObject->transform());
    ASSERT_NE(screen, nullptr);
    auto find = [screen](const char* path) { return &screen->transform().Find(path)->gameObject(); };

    auto* sound = find("Sound")->GetComponent<Toggle>();
    auto* music = find("Music")->GetComponent<Toggle>();
    EXPECT_TRUE(find("Sound/Check")->GetComponent<Image>()->enabled());
    EXPECT_FALSE(find("Music/Check")->GetComponent<Image>()->enabled());
    testing::UiDriver finger;
    finger.Tap("Canvas/Settings/Music");
    EXPECT_TRUE(music->isOn());
    EXPECT_FALSE(sound->isOn()) << "one group on the screen's root";

    auto* volume = find("Volume")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(volume->value(), 0.25f);
    EXPECT_FLOAT_EQ(UiFixture::Rect(find("Volume/Fill"))->size().x, 100);

    finger.Tap("Canvas/Settings/Name");
    EventSystem::Current()->TypeText("Nightwalker");
    // The field set up by the template keeps 8 of the 11 letters, and its hint is off once there
    // is text.
    EXPECT_EQ(find("Name/Label")->GetComponent<Text>()->text(), "Nightwal");
    EXPECT_FALSE(find("Name/Hint")->GetComponent<Text>()->enabled());

    auto* list = find("List")->GetComponent<VirtualList>();
    list->SetCount(30);
    // Row n starts at 10 + 100n and is 80 high: row 3 spans 310 to 390, while row 4 would start at
    // 410, past the view's 400. The content height adds 30 rows and the 29 gaps between them:
    // 2990, with no padding at the end.
    ASSERT_NE(list->CellAt(3), nullptr) << "rows 0..3 show in 400 with 10 padding and 100 a row";
    EXPECT_EQ(list->CellAt(4), nullptr);
    EXPECT_EQ(list->CellAt(0)->name(), "Row");
    EXPECT_FLOAT_EQ(UiFixture::Rect(find("List/Content"))->size().y, 10 + 30 * 80 + 29 * 20);
}

TEST_F(WidgetTest, DesktopInputDrivesTheEventSystemInTheInputPhase) {
    GameObject* o = ui.AddRect("Button", {0, 0}, {100, 100});
    int clicks = 0;
    o->AddComponent<Button>()->onClick.Add([&clicks] { ++clicks; });
    Input::SimulatePointerDown(0, UiFixture::Screen({0, 0}));
    Input::SimulatePointerUp(0, UiFixture::Screen({0, 0}));
    // The simulated calls deliver nothing by themselves. One frame then handles both the press and
    // the release, which is enough for a click.
    EXPECT_EQ(clicks, 0);
    ui.app.StepFrames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng

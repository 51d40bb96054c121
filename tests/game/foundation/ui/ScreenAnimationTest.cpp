#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/foundation/ui/ButtonFeedback.h"
#include "game/foundation/ui/ScreenAnimation.h"
#include "game/foundation/ui/UIManager.h"
#include "tests/game/foundation/ui/ScreenProbe.h"

namespace {

// The stand-in screens on the main scene's canvas: SettingDialog zooms its panel (no delay) and
// guards its close button, DebugDialog slides its panel in with the default delay.
class ScreenAnimations : public ::testing::Test {
  protected:
    void SetUp() override {
        ui = MakeProbeScreenManager();
        app.StepFrames(1);
    }

    ScreenProbe* Probe(UIID id) const { return FindProbe(*ui, id); }
    bool Listed(UIID id) const {
        for (const BaseUI* screen : ui->OpenedUIs()) {
            if (screen->ID == id) return true;
        }
        return false;
    }
    bool Stacked(UIID id) const {
        for (const BaseUI* screen : ui->WindowStack()) {
            if (screen->ID == id) return true;
        }
        return false;
    }
    // Open, active and listed: what the player sees.
    bool Shown(UIID id) const {
        ScreenProbe* probe = Probe(id);
        return probe && probe->IsShow() && probe->gameObject().activeSelf() && Listed(id);
    }
    eng::Transform& Panel(UIID id) const { return *Probe(id)->transform().Find("Panel"); }

    eng::testing::TestApp app{NS_TEST_FIXTURES "/screens"};
    eng::testing::LogCapture log;
    UIManager* ui = nullptr;
};

TEST_F(ScreenAnimations, AZoomedDialogClosesWhenItsShrinkEndsAndOnlyThenTheQueueMoves) {
    ui->OpenQueueUI(UIID::SettingDialog);
    ui->OpenQueueUI(UIID::ReviveDialog);
    EXPECT_FLOAT_EQ(Panel(UIID::SettingDialog).localScale().x, 0.5f) << "grows from its start scale";
    app.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Panel(UIID::SettingDialog).localScale().x, 1);

    ASSERT_TRUE(eng::testing::UiDriver().Tap("UIManager/SettingDialog/Panel/CloseButton"));
    app.StepSeconds(0.1f);
    EXPECT_TRUE(Shown(UIID::SettingDialog)) << "still there while it shrinks";
    EXPECT_LT(Panel(UIID::SettingDialog).localScale().x, 1);
    EXPECT_FALSE(Shown(UIID::ReviveDialog));
    app.StepSeconds(0.2f);
    EXPECT_FALSE(Probe(UIID::SettingDialog)->gameObject().activeSelf());
    EXPECT_FALSE(Listed(UIID::SettingDialog));
    EXPECT_TRUE(Shown(UIID::ReviveDialog));

    // Opened again while it shrinks: the end of the shrink no longer closes it.
    ui->OpenUI(UIID::SettingDialog);
    app.StepSeconds(0.3f);
    Probe(UIID::SettingDialog)->Close();
    app.StepSeconds(0.1f);
    ui->OpenUI(UIID::SettingDialog);
    app.StepSeconds(1);
    EXPECT_TRUE(Shown(UIID::SettingDialog));
    EXPECT_FLOAT_EQ(Panel(UIID::SettingDialog).localScale().x, 1);
}

// Two taps in one frame reach a guarded button once; the next frame it takes taps again. A
// dialog on its way out takes none, so its close runs once and the queue moves by one dialog.
TEST_F(ScreenAnimations, ADoubleTapRunsTheButtonOnceAndAClosingDialogTakesNoTaps) {
    ui->OpenQueueUI(UIID::SettingDialog);
    ui->OpenQueueUI(UIID::ReviveDialog);
    ui->OpenQueueUI(UIID::SkillDialog);
    app.StepSeconds(0.3f);
    ScreenProbe* dialog = Probe(UIID::SettingDialog);
    int closeClicks = 0;
    dialog->afterCloseClick = [&] { ++closeClicks; };

    eng::testing::UiDriver finger;
    ASSERT_TRUE(finger.Tap("UIManager/SettingDialog/Panel/CountButton"));
    ASSERT_TRUE(finger.Tap("UIManager/SettingDialog/Panel/CountButton"));
    EXPECT_EQ(dialog->counted, 1);
    app.StepFrames(1);
    ASSERT_TRUE(finger.Tap("UIManager/SettingDialog/Panel/CountButton"));
    EXPECT_EQ(dialog->counted, 2) << "the guard lets go after a frame";

    ASSERT_TRUE(finger.Tap("UIManager/SettingDialog/Panel/CloseButton"));
    ASSERT_TRUE(finger.Tap("UIManager/SettingDialog/Panel/CloseButton"));
    app.StepFrames(1);
    ASSERT_TRUE(finger.Tap("UIManager/SettingDialog/Panel/CloseButton"));
    ASSERT_TRUE(finger.Tap("UIManager/SettingDialog/Panel/CountButton"));
    EXPECT_EQ(closeClicks, 1);
    EXPECT_EQ(dialog->counted, 2);

    app.StepSeconds(0.5f);
    EXPECT_FALSE(Listed(UIID::SettingDialog));
    EXPECT_TRUE(Shown(UIID::ReviveDialog));
    EXPECT_FALSE(Shown(UIID::SkillDialog));

    // Opened again, it takes taps again.
    ui->OpenUI(UIID::SettingDialog);
    app.StepSeconds(0.3f);
    ASSERT_TRUE(finger.Tap("UIManager/SettingDialog/Panel/CountButton"));
    EXPECT_EQ(dialog->counted, 3);
}

// The slide waits its default second before it moves, and its end completes the close like the
// zoom's, so a queued dialog that slides away lets the next one open.
TEST_F(ScreenAnimations, ASlideWaitsASecondAndItsEndCompletesTheClose) {
    ui->OpenQueueUI(UIID::DebugDialog);
    ui->OpenQueueUI(UIID::ReviveDialog);
    app.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(Panel(UIID::DebugDialog).localPosition().y, -800);
    app.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(Panel(UIID::DebugDialog).localPosition().y, 0);

    Probe(UIID::DebugDialog)->Close();
    app.StepSeconds(0.1f);
    EXPECT_TRUE(Shown(UIID::DebugDialog));
    EXPECT_LT(Panel(UIID::DebugDialog).localPosition().y, 0) << "sliding back without a delay";
    app.StepSeconds(0.2f);
    EXPECT_FALSE(Probe(UIID::DebugDialog)->gameObject().activeSelf());
    EXPECT_FALSE(Probe(UIID::DebugDialog)->IsShow());
    EXPECT_FALSE(Stacked(UIID::DebugDialog));
    EXPECT_TRUE(Shown(UIID::ReviveDialog));
}

TEST(ScreenAnimation, OutsideAScreenItDisablesItself) {
    eng::testing::TestApp app;
    RegisterScreenComponentsForTests();
    eng::testing::LogCapture log;
    eng::GameObject* loose = eng::GameObject::Create("Loose", nullptr, eng::TransformKind::Rect);
    UITweenScale* zoom = loose->AddComponent<UITweenScale>();
    EXPECT_FALSE(zoom->enabled());
    EXPECT_TRUE(log.Contains("Loose"));
}

// A touch enters with the press, so a pressed button shows its pressed value; letting go brings
// it back to rest, and so does hiding it while pressed. The mouse hovers.
TEST(ButtonFeedback, EachKindTweensToItsValuesAndComesBackToRest) {
    eng::testing::TestApp app;
    struct Case {
        const char* label;
        eng::Vec3 rest;
        eng::Vec3 hover;
        eng::Vec3 pressed;
    };
    const Case cases[] = {{"scale", {1, 1, 1}, {1.1f, 1.1f, 1.1f}, {1.05f, 1.05f, 1.05f}},
                          {"offset", {10, 20, 0}, {10, 20, 0}, {12, 18, 0}},
                          {"rotation", {0, 0, 30}, {0, 0, 35}, {0, 0, 40}}};
    eng::GameObject* canvas = eng::GameObject::Create("Canvas", nullptr, eng::TransformKind::Rect);
    canvas->AddComponent<eng::Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string label = c.label;
        eng::GameObject* button =
            eng::GameObject::Create("Button", &canvas->transform(), eng::TransformKind::Rect);
        button->AddComponent<eng::Image>();
        auto read = [&] {
            if (label == "scale") return button->transform().localScale();
            if (label == "offset") return button->transform().localPosition();
            return button->transform().localEulerAngles();
        };
        if (label == "scale") button->AddComponent<UIButtonScale>();
        if (label == "offset") {
            button->transform().SetLocalPosition(c.rest);
            button->AddComponent<UIButtonOffset>();
        }
        if (label == "rotation") {
            button->transform().SetLocalEulerAngles(c.rest);
            auto* turn = button->AddComponent<UIButtonRotation>();
            turn->hover = {0, 0, 5};
            turn->pressed = {0, 0, 10};
        }
        app.StepFrames(1);

        eng::Vec2 at;
        ASSERT_TRUE(eng::testing::UiDriver::ScreenPointOf("Canvas/Button", at));
        eng::testing::UiDriver mouse(0), finger;
        mouse.Move(at);
        app.StepSeconds(0.3f);
        EXPECT_EQ(read(), c.hover);
        mouse.Move({-100, -100});
        finger.Down(at);
        app.StepSeconds(0.3f);
        EXPECT_EQ(read(), c.pressed);
        finger.Up(at);
        app.StepSeconds(0.3f);
        EXPECT_EQ(read(), c.rest);

        finger.Down(at);
        app.StepSeconds(0.1f);
        button->SetActive(false);
        EXPECT_EQ(read(), c.rest) << "hidden while pressed";
        button->SetActive(true);
        app.StepSeconds(0.3f);
        EXPECT_EQ(read(), c.rest);
        finger.Up(at);
        eng::Destroy(button);
        app.StepFrames(1);
    }
}

}  // namespace

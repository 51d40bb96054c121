/*
 * Drives the yes/no, OK and tip dialogs of the shipped templates with taps and simulated time, and
 * checks their texts, their callbacks and the order in which closing, queueing and callbacks
 * happen. A test opens a dialog through `ui`, then reads labels and taps buttons by scene path.
 * Tap also lets closing screens finish, so the checks after it see a settled state. Callbacks
 * write to local counters or lists, which show how often and in what order they ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/ui/OkButtonDialog.h"
#include "game/foundation/ui/TipDialog.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/ui/UiComponents.h"
#include "game/foundation/ui/YesNoButtonDialog.h"
#include "tests/game/foundation/ui/SettleScreens.h"
#include "tests/game/foundation/ui/ShippedScreens.h"

namespace {

// The shipped dialog templates on the main scene's canvas, with the shipped texts.
class CommonDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        ui = MakeShippedScreenManager();
        app.StepFrames(1);
    }

    std::string TextAt(std::string_view path) const {
        eng::GameObject* object = eng::testing::UiDriver::Find(path);
        eng::Text* text = object ? object->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // A tap, and the time for the dialog it closes to leave.
    bool Tap(std::string_view path) {
        // The hit is stored first because the frames that follow can hide the button that was
        // tapped. They run after a miss too.
        const bool hit = eng::testing::UiDriver().Tap(path);
        SettleScreens(app, ui->gameObject());
        return hit;
    }
    bool Shown(UIID id) const {
        // Searches the manager's children by name, so a screen that was never made counts as not
        // shown. A child found under that name must carry a BaseUI.
        eng::Transform* screen = ui->transform().Find(ToString(id));
        return screen && screen->gameObject().GetComponent<BaseUI>()->IsShow();
    }

    // Declared before `log`, so the app exists before the capture starts and outlives it. `ui`
    // points at a component in the scene and is not deleted here.
    eng::testing::TestApp app{NS_BUILD_ASSETS};
    eng::testing::LogCapture log;
    UIManager* ui = nullptr;
};

}  // namespace

TEST_F(CommonDialogs, EmptyTextsShowTheLocalizedDefaults) {
    // Stops the test early: the checks below use the same lookup as their expected value, so they
    // could pass on bare keys too.
    ASSERT_NE(Localization::GetString("Tip"), "Tip");  // the shipped table is in use
    // The arguments are title, description, yes label, yes action, no label and no action. An
    // empty title or label falls back to a localized text, while an empty description stays empty.
    ui->OpenYesNoButtonDialog("", "", "", nullptr, "", nullptr);
    EXPECT_EQ(TextAt("UIManager/YesNoButtonDialog/Panel/Title"), Localization::GetString("Tip"));
    EXPECT_EQ(TextAt("UIManager/YesNoButtonDialog/Panel/Desc"), "");
    EXPECT_EQ(TextAt("UIManager/YesNoButtonDialog/Panel/YesButton/Text"), Localization::GetString("OK"));
    EXPECT_EQ(TextAt("UIManager/YesNoButtonDialog/Panel/NoButton/Text"), Localization::GetString("Cancel"));

    ui->OpenOkButtonDialog("", "", "", nullptr);
    EXPECT_EQ(TextAt("UIManager/OkButtonDialog/Panel/Title"), Localization::GetString("Tip"));
    EXPECT_EQ(TextAt("UIManager/OkButtonDialog/Panel/OkButton/Text"), Localization::GetString("OK"));

    // Opened again without closing it first: the texts given now must replace the defaults of the
    // previous call.
    ui->OpenOkButtonDialog("Title", "Desc", "Go", nullptr);
    EXPECT_EQ(TextAt("UIManager/OkButtonDialog/Panel/Title"), "Title");
    EXPECT_EQ(TextAt("UIManager/OkButtonDialog/Panel/Desc"), "Desc");
    EXPECT_EQ(TextAt("UIManager/OkButtonDialog/Panel/OkButton/Text"), "Go");
    EXPECT_FALSE(log.Contains("binding"));
}

TEST_F(CommonDialogs, OkRunsItsActionOnceAfterTheDialogClosed) {
    std::vector<std::string> calls;
    ui->OpenOkButtonDialog("Saved", "", "", [&] {
        // Asks for the state from inside the action, since checking after the tap could not tell
        // which came first. Opening another dialog here also shows that an action may open screens
        // itself.
        calls.push_back(Shown(UIID::OkButtonDialog) ? "while shown" : "after close");
        ui->OpenYesNoButtonDialog("Again?", "", "", nullptr, "", nullptr);
    });
    ASSERT_TRUE(Tap("UIManager/OkButtonDialog/Panel/OkButton"));
    EXPECT_EQ(calls, (std::vector<std::string>{"after close"}));
    EXPECT_FALSE(eng::testing::UiDriver::Find("UIManager/OkButtonDialog"));
    EXPECT_TRUE(Shown(UIID::YesNoButtonDialog));

    // With a null action the button still has to work, and the action of the earlier opening must
    // not run again, so the list stays at one entry.
    ui->OpenOkButtonDialog("No action", "", "", nullptr);
    ASSERT_TRUE(Tap("UIManager/OkButtonDialog/Panel/OkButton"));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CommonDialogs, EachAnswerRunsOnlyItsOwnActionAndNeverAnEarlierQuestions) {
    int yes = 0, no = 0;
    ui->OpenYesNoButtonDialog(
        "Quit?", "", "", [&] { ++yes; }, "", [&] { ++no; });
    ASSERT_TRUE(Tap("UIManager/YesNoButtonDialog/Panel/YesButton"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(Shown(UIID::YesNoButtonDialog));

    ui->OpenYesNoButtonDialog(
        "Quit?", "", "", [&] { ++yes; }, "", [&] { ++no; });
    ui->CloseUI(UIID::YesNoButtonDialog);  // dismissed without an answer
    // Both buttons are tapped with null actions. If the dismissed question had left its callbacks
    // behind, `no` would become 1 and `yes` 2.
    ui->OpenYesNoButtonDialog("Other", "", "", nullptr, "", nullptr);
    ASSERT_TRUE(Tap("UIManager/YesNoButtonDialog/Panel/NoButton"));
    ui->OpenYesNoButtonDialog("Other", "", "", nullptr, "", nullptr);
    ASSERT_TRUE(Tap("UIManager/YesNoButtonDialog/Panel/YesButton"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
}

TEST_F(CommonDialogs, AQueuedQuestionAnsweredOpensTheNextBeforeItsActionRuns) {
    std::vector<std::string> calls;
    // Both questions appear at the same path, so the title read inside the first action tells
    // which one is open by then. "Second" means the dialog was already refilled, and yet the first
    // question's action is the one that runs.
    ui->OpenQueueYesNoButtonDialog(
        "First", "", "",
        [&] { calls.push_back("yes 1 sees " + TextAt("UIManager/YesNoButtonDialog/Panel/Title")); }, "",
        [&] { calls.push_back("no 1"); });
    ui->OpenQueueYesNoButtonDialog(
        "Second", "", "", [&] { calls.push_back("yes 2"); }, "", [&] { calls.push_back("no 2"); });
    EXPECT_EQ(TextAt("UIManager/YesNoButtonDialog/Panel/Title"), "First");

    ASSERT_TRUE(Tap("UIManager/YesNoButtonDialog/Panel/YesButton"));
    // Lands on the second question, which the previous tap brought up, so "no 2" is recorded and
    // the queue runs empty.
    ASSERT_TRUE(Tap("UIManager/YesNoButtonDialog/Panel/NoButton"));
    EXPECT_EQ(calls, (std::vector<std::string>{"yes 1 sees Second", "no 2"}));
    EXPECT_TRUE(ui->DialogQueue().empty());
    EXPECT_FALSE(Shown(UIID::YesNoButtonDialog));
}

TEST_F(CommonDialogs, ATipFloatsUpForASecondAndANewTipStartsTheFloatOver) {
    ui->OpenTip("first");
    eng::Transform* tipObject = ui->transform().Find("TipDialog");
    ASSERT_NE(tipObject, nullptr);
    auto* tip = tipObject->gameObject().GetComponent<TipDialog>();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(eng::testing::UiDriver::IsHittable("UIManager/TipDialog/Root"));  // taps go through
    app.StepSeconds(0.6f);
    EXPECT_GT(tip->root->localPosition().y, 10.0f);

    // Replaces the first tip 0.6 s into its float. The text and the zero height are checked
    // without stepping a frame, so OpenTip itself must reset both.
    ui->OpenTip("second");
    EXPECT_EQ(tip->Title->text(), "second");
    EXPECT_EQ(tip->root->localPosition().y, 0.0f);
    app.StepSeconds(0.6f);  // past the first tip's end
    EXPECT_TRUE(tip->IsShow());
    // Now 1.1 s into the second tip, past its one second. At the check before, 1.2 s had gone by
    // since the first tip but just 0.6 s since this one.
    app.StepSeconds(0.5f);
    EXPECT_FALSE(tip->IsShow());
    EXPECT_FALSE(tip->gameObject().activeSelf());
    // The root keeps its end height once hidden; going back to 0 belongs to the next opening.
    EXPECT_NEAR(tip->root->localPosition().y, 30.0f, 1e-3f);
}

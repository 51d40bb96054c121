/*
 * Tests how UIManager makes, stacks, queues and closes screens, using probe screens that journal
 * their opens and closes. Plain opens go through OpenUI and change the stack and the draw order;
 * queued ones wait until the dialog ahead of them has finished closing. The tests compare the
 * manager's own lists with the state of the probes and with the captured log. A probe can be
 * looked up once its screen has been opened, so tests open first and adjust the probe afterwards.
 */
#include "game/foundation/ui/UIManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "tests/game/foundation/ui/ScreenProbe.h"

namespace {

using Journal = std::vector<std::string>;

class ScreenManager : public ::testing::Test {
  protected:
    void SetUp() override {
        ui = MakeProbeScreenManager();
        app.StepFrames(1);
    }

    ScreenProbe* Probe(UIID id) const { return FindProbe(*ui, id); }
    // Keeps the order of the given screens, so a comparison checks their order as well as which
    // ones are there.
    static std::vector<UIID> Ids(const auto& screens) {
        std::vector<UIID> ids;
        for (const BaseUI* screen : screens)
            ids.push_back(screen->ID);
        return ids;
    }
    std::vector<UIID> Stack() const { return Ids(ui->WindowStack()); }
    // Goes by the manager's opened list, so a screen that exists but was taken off the list is not
    // shown, whatever its own flags say.
    bool Shown(UIID id) const {
        for (const BaseUI* screen : ui->OpenedUIs()) {
            if (screen->ID == id) return screen->IsShow() && screen->gameObject().activeSelf();
        }
        return false;
    }

    eng::testing::TestApp app{NS_TEST_FIXTURES "/screens"};
    eng::testing::LogCapture log;
    UIManager* ui = nullptr;
};

}  // namespace

TEST_F(ScreenManager, MakesEachScreenOnceAndRefreshesItOnEveryOpen) {
    ui->OpenUI(UIID::HomeUI);
    ScreenProbe* home = Probe(UIID::HomeUI);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(Shown(UIID::HomeUI));
    EXPECT_EQ(home->updates, 1);
    EXPECT_EQ(home->transform().parent(), &ui->transform());

    // The second open reuses the object: one child and one stack entry remain, while the update
    // count goes from 1 to 2.
    ui->OpenUI(UIID::HomeUI);
    EXPECT_EQ(Probe(UIID::HomeUI), home);
    EXPECT_EQ(home->updates, 2);
    EXPECT_EQ(ui->transform().children().size(), 1u);
    EXPECT_EQ(Stack(), (std::vector<UIID>{UIID::HomeUI}));
}

TEST_F(ScreenManager, HandsTheScreenItsOneArgument) {
    ui->OpenUI(UIID::HomeUI);
    EXPECT_FALSE(Probe(UIID::HomeUI)->Args.has_value());

    ui->OpenUI(UIID::HomeUI, "awardNum", 3);
    // Refers to the live field, so it is read before the next open replaces the arguments.
    const std::optional<UIArgs>& args = Probe(UIID::HomeUI)->Args;
    ASSERT_TRUE(args.has_value());
    ASSERT_EQ(args->size(), 1u);
    EXPECT_EQ(std::any_cast<int>(args->at("awardNum")), 3);

    // An empty value is still an argument: the map exists and holds the key, unlike the plain open
    // above, which leaves Args without a map.
    ui->OpenUI(UIID::HomeUI, "EquipItemData", std::any{});
    ASSERT_TRUE(Probe(UIID::HomeUI)->Args.has_value());
    EXPECT_FALSE(Probe(UIID::HomeUI)->Args->at("EquipItemData").has_value());
}

TEST_F(ScreenManager, ReopeningBringsAScreenToTheTopOfTheStackAndTheDrawOrder) {
    ui->OpenUI(UIID::HomeUI);
    ui->OpenUI(UIID::ShopUI);
    EXPECT_EQ(Stack(), (std::vector<UIID>{UIID::HomeUI, UIID::ShopUI}));
    // The opened list runs newest first, the stack newest last.
    EXPECT_EQ(Ids(ui->OpenedUIs()), (std::vector<UIID>{UIID::ShopUI, UIID::HomeUI}));

    ui->OpenUI(UIID::HomeUI);
    EXPECT_EQ(Stack(), (std::vector<UIID>{UIID::ShopUI, UIID::HomeUI}));
    EXPECT_EQ(ui->CurrentScreen()->ID, UIID::HomeUI);
    // The last child is drawn on top and so takes the taps, which the two hit checks confirm for
    // the overlapping screens.
    EXPECT_EQ(ui->transform().children().back(), &Probe(UIID::HomeUI)->transform());
    EXPECT_TRUE(eng::testing::UiDriver::IsHittable("UIManager/HomeUI/CloseButton"));
    EXPECT_FALSE(eng::testing::UiDriver::IsHittable("UIManager/ShopUI/CloseButton"));

    ui->CloseUI(UIID::HomeUI);
    EXPECT_FALSE(Shown(UIID::HomeUI));
    EXPECT_FALSE(Probe(UIID::HomeUI)->gameObject().activeSelf());
    EXPECT_EQ(Stack(), (std::vector<UIID>{UIID::ShopUI}));
    EXPECT_EQ(log.Count("CloseUI ui name:HomeUI"), 1);

    ui->CloseUI(UIID::HomeUI);  // no longer open: untouched
    EXPECT_EQ(log.Count("CloseUI ui name:"), 1);
    // One "Close HomeUI" for two CloseUI calls: the second did not reach the screen. Reopening
    // Home while it was open added no close either.
    EXPECT_EQ(ScreenProbe::Journal(), (Journal{"Open HomeUI", "Open ShopUI", "Open HomeUI", "Close HomeUI"}));
}

TEST_F(ScreenManager, QueuedDialogsOpenOneAfterTheOtherInArrivalOrder) {
    // The same dialog may wait twice, each entry with its own argument. The shown dialog stays in
    // the queue until it closes, hence three entries with one on screen.
    ui->OpenQueueUI(UIID::SkillDialog, "awardNum", 1);
    ui->OpenQueueUI(UIID::ReviveDialog);
    ui->OpenQueueUI(UIID::SkillDialog, "awardNum", 2);
    EXPECT_TRUE(Shown(UIID::SkillDialog));
    EXPECT_FALSE(Shown(UIID::ReviveDialog));
    EXPECT_EQ(ui->DialogQueue().size(), 3u);
    EXPECT_TRUE(log.Contains("OpenQueueUI:ReviveDialog/argsName:OpenDialogDatas count:2"));

    // Its own button, then the manager: both close a queued dialog the same way.
    ASSERT_TRUE(eng::testing::UiDriver().Tap("UIManager/SkillDialog/CloseButton"));
    EXPECT_TRUE(Shown(UIID::ReviveDialog));
    EXPECT_EQ(ui->DialogQueue().size(), 2u);

    ui->CloseUI(UIID::ReviveDialog);
    ASSERT_TRUE(Shown(UIID::SkillDialog));
    // The value 2 comes from the third call, so the second entry's argument did not overwrite the
    // first or get lost while waiting.
    EXPECT_EQ(std::any_cast<int>(Probe(UIID::SkillDialog)->Args->at("awardNum")), 2);

    Probe(UIID::ReviveDialog)->CloseUI();  // closed already: must not skip the shown one
    EXPECT_EQ(ui->DialogQueue().size(), 1u);

    Probe(UIID::SkillDialog)->Close();
    EXPECT_TRUE(ui->DialogQueue().empty());
    EXPECT_FALSE(Shown(UIID::SkillDialog));
    // The probe journals Close but not CloseUI, so the stray CloseUI on the closed dialog leaves
    // no entry. The manager's CloseUI does show up, which means it goes through the screen's
    // Close.
    EXPECT_EQ(ScreenProbe::Journal(),
              (Journal{"Open SkillDialog", "Close SkillDialog", "Open ReviveDialog", "Close ReviveDialog",
                       "Open SkillDialog", "Close SkillDialog"}));
    EXPECT_TRUE(log.Contains("CheckOpenDialog OpenDialogDatas.Count:0"));
}

TEST_F(ScreenManager, TheNextQueuedDialogIsOpenBeforeTheClosingButtonsActionRuns) {
    ui->OpenQueueUI(UIID::SkillDialog);
    ui->OpenQueueUI(UIID::ReviveDialog);
    bool reviveWasOpen = false;
    // The probe runs this after its Close has returned, so seeing ReviveDialog here means the
    // queue moved inside Close. ShopUI, opened by the action, therefore ends up above it.
    Probe(UIID::SkillDialog)->afterCloseClick = [&] {
        reviveWasOpen = Shown(UIID::ReviveDialog);
        ui->OpenUI(UIID::ShopUI);
    };
    ASSERT_TRUE(eng::testing::UiDriver().Tap("UIManager/SkillDialog/CloseButton"));
    EXPECT_TRUE(reviveWasOpen);
    EXPECT_TRUE(Shown(UIID::ShopUI));
    EXPECT_EQ(Stack(), (std::vector<UIID>{UIID::ReviveDialog, UIID::ShopUI}));

    ui->CloseUI(UIID::ShopUI);  // a plain screen does not move the queue
    EXPECT_EQ(ui->DialogQueue().size(), 1u);
    EXPECT_TRUE(Shown(UIID::ReviveDialog));
}

TEST_F(ScreenManager, AScreenThatCannotBeMadeIsLoggedAndTriedAgainNextTime) {
    struct Case {
        UIID id;
        const char* error;
    };
    // Three ways to fail: an id whose path is just "NONE", a path with no template, and a template
    // without a BaseUI, which is what the Chinese message says.
    const Case cases[] = {
        {UIID::NONEUI, "not find path = NONE"},
        {UIID::ShopBoxDialog, "not find path = Prefabs/UI/Shop/ShopBoxDialog"},
        {UIID::ImageUI, "UI预设中未找到BaseUI脚本！"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // Opened twice to show that a failure is not remembered: each attempt logs its own error,
        // so the count is 2.
        ui->OpenUI(c.id);
        ui->OpenUI(c.id);
        EXPECT_EQ(log.Count(c.error), 2) << ToString(c.id);
    }
    EXPECT_TRUE(ui->OpenedUIs().empty());
    EXPECT_EQ(ui->CurrentScreen(), nullptr);
    app.StepFrames(1);
    EXPECT_TRUE(ui->transform().children().empty());  // the copy without a screen is gone
}

TEST_F(ScreenManager, AQueuedDialogThatCannotBeMadeIsDroppedAndTheNextOneOpens) {
    // Behind a shown dialog, two that cannot be made, then one that can.
    ui->OpenQueueUI(UIID::ReviveDialog);
    // Queued behind a shown dialog, these are not tried yet, so both count towards the four
    // entries.
    ui->OpenQueueUI(UIID::ShopBoxDialog);
    ui->OpenQueueUI(UIID::ImageUI);
    ui->OpenQueueUI(UIID::SkillDialog);
    EXPECT_EQ(ui->DialogQueue().size(), 4u);

    // One close removes three entries: ReviveDialog itself, then the two that fail when their turn
    // comes. SkillDialog is left as the single entry.
    Probe(UIID::ReviveDialog)->Close();
    EXPECT_TRUE(Shown(UIID::SkillDialog));
    ASSERT_EQ(ui->DialogQueue().size(), 1u);
    EXPECT_TRUE(log.Contains("not find path = Prefabs/UI/Shop/ShopBoxDialog"));
    EXPECT_TRUE(log.Contains("OpenQueueUI:ShopBoxDialog cannot be made; dropped from the queue"));
    EXPECT_TRUE(log.Contains("OpenQueueUI:ImageUI cannot be made; dropped from the queue"));

    // At the head of an empty queue it goes at once, and the next one queued opens at once.
    Probe(UIID::SkillDialog)->Close();
    // Nothing is shown, so it is tried and dropped within this call. An entry left at the head
    // would keep the next dialog waiting behind it.
    ui->OpenQueueUI(UIID::ShopBoxDialog);
    EXPECT_TRUE(ui->DialogQueue().empty());
    ui->OpenQueueUI(UIID::ReviveDialog);
    EXPECT_TRUE(Shown(UIID::ReviveDialog));
}

TEST_F(ScreenManager, ACloseAnimationFinishesTheCloseAndOnlyThenTheQueueMoves) {
    ui->OpenQueueUI(UIID::SkillDialog);
    ui->OpenQueueUI(UIID::ReviveDialog);
    ScreenProbe* skill = Probe(UIID::SkillDialog);
    int closing = 0;
    skill->OnClose.Add([&](BaseUI*) { ++closing; });
    skill->hasCloseAnimation = true;

    // With a close animation, Close just announces the closing through OnClose. The screen stays
    // open and listed and the queue waits until CloseUI completes it.
    skill->Close();
    EXPECT_EQ(closing, 1);
    EXPECT_TRUE(Shown(UIID::SkillDialog));
    EXPECT_FALSE(Shown(UIID::ReviveDialog));

    skill->CloseUI();  // the animation's end
    // Checked flag by flag, because the finished screen is closed while its object is still
    // active.
    EXPECT_FALSE(skill->IsShow());
    EXPECT_TRUE(skill->gameObject().activeSelf());  // the animation hides it itself
    EXPECT_TRUE(Shown(UIID::ReviveDialog));
}

TEST_F(ScreenManager, AScreenWhoseContentsFailToFillStillOpensAndTheFailureIsLogged) {
    ui->OpenUI(UIID::HomeUI);
    ScreenProbe* home = Probe(UIID::HomeUI);
    // Set after a first, normal open, since the probe does not exist before that. The OnOpen
    // handler is added late too, so it counts just the failing open.
    home->throwOnUpdate = true;
    int opened = 0;
    home->OnOpen.Add([&](BaseUI*) { ++opened; });

    // The exception thrown by UpdateUI must not leave this call. The open carries on past it:
    // OnOpen fires, the screen is listed and the message goes to the log.
    ui->OpenUI(UIID::HomeUI);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Shown(UIID::HomeUI));
    EXPECT_TRUE(log.Contains("no data to show"));
}

/*
 * Exercises the award popup, the preview bubble and the granting calls on the shipped screens,
 * from the call down to what the cells draw. A fixture swaps in a tiny item table, records sounds
 * instead of playing them, and points saves at a private directory. Tests open dialogs through the
 * screen manager or through AwardItems, step the app's clock so that animations finish, then read
 * the result back from the live widgets. The profile is a shared singleton, so checks on it
 * compare against values taken just before the action.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/testing/TestApp.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "game/foundation/audio/AudioComponents.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigItemRes.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/meta/AwardComponents.h"
#include "game/meta/AwardItemCell.h"
#include "game/meta/AwardItemDialog.h"
#include "game/meta/AwardItems.h"
#include "game/meta/ItemCell.h"
#include "tests/game/foundation/ui/ShippedScreens.h"

namespace {

// Coins (8: 10 of them), gems (19: 5), a weapon (50: equipment 31) and an item without a picture
// (60), with the shipped award templates, texts and sounds, on a 720 x 1280 screen.
class AwardDialogs : public ::testing::Test {
  protected:
    AwardDialogs() {
        static int counter = 0;
        // The process id keeps parallel runs apart and the counter keeps the fixtures of one
        // process apart, so no test finds another's save files.
        dataDir = std::filesystem::temp_directory_path() /
                  ("ns_award_" + std::to_string(getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(dataDir);
        eng::Files::SetDataDir(dataDir);
        eng::Device::SetScreenSize(720, 1280);
        profile.RestoreInitialValues();
        profile.hasLoadData = true;
        recorder = &eng::RecordingAudioBackend::Install();
        eng::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        RegisterGameAudioComponents();
        ui = MakeShippedScreenManager();
        RegisterAwardComponents();
        ConfigItem::datas();
        ConfigTable<ConfigItem>::FromJson(R"([
          {"Id": 8, "Num": 10, "ItemType": 4, "ResId": 105},
          {"Id": 19, "Num": 5, "ItemType": 11, "ResId": 111},
          {"Id": 50, "Num": 1, "ItemType": 8, "ResId": 31},
          {"Id": 60, "Num": 1, "ItemType": 13, "ResId": 999}
        ])");
        ConfigItemRes::datas();
        // Neither 31 nor 999 has a row here. Item 50 is equipment and goes to the other kind of
        // cell, while item 60 ends up as an item cell without a picture.
        ConfigTable<ConfigItemRes>::FromJson(R"([
          {"Id": 105, "IconName": "Coin"}, {"Id": 111, "IconName": "GemBlue"}
        ])");
        app.StepFrames(1);
    }
    // The config tables are static and outlive the fixture, so both get Init here to keep these
    // rows out of later tests. This body runs before the members are destroyed, so the app still
    // exists while the directory is removed.
    ~AwardDialogs() override {
        ConfigItem::Init();
        ConfigItemRes::Init();
        std::filesystem::remove_all(dataDir);
    }

    // Pairs each id with its row's count, so 8 becomes 10 coins. An id without a row is kept, with
    // a count of 1 and a null row.
    static std::vector<ItemCellData> Items(std::vector<int> ids) {
        std::vector<ItemCellData> items;
        for (int id : ids) {
            const ConfigItem* row = ConfigItem::GetByKey(id);
            items.emplace_back(id, row ? row->Num : 1, row);
        }
        return items;
    }
    template <class Dialog>
    Dialog* Screen(UIID id) const {
        // Screens are found by the name of their id under the manager. The result is null when no
        // such object exists yet or it lacks the component, so callers check it or open the dialog
        // first.
        eng::Transform* screen = ui->transform().Find(ToString(id));
        return screen ? screen->gameObject().GetComponent<Dialog>() : nullptr;
    }
    // Asking for the BaseUI component makes this work for every dialog type. A screen that was
    // never created counts as not shown, which lets a test ask before the first opening.
    bool Shown(UIID id) const {
        const BaseUI* screen = Screen<BaseUI>(id);
        return screen && screen->IsShow() && screen->gameObject().activeSelf();
    }
    // What each shown cell of a dialog shows: "X10 Coin", "X1 -" (no icon), "equipment".
    template <class Dialog>
    std::vector<std::string> Shows(UIID id) const {
        std::vector<std::string> shows;
        for (const AwardItemCell* cell : Screen<Dialog>(id)->cells.AwardItemCellList) {
            // Hidden cells are spares left from a longer list, so they are not part of what the
            // player sees.
            if (!cell->gameObject().activeSelf()) continue;
            if (cell->equipCell->gameObject().activeSelf()) {
                // No expected list contains "both", so a cell that forgets to hide its item half
                // while showing equipment fails with a readable word.
                shows.push_back(cell->itemCell->gameObject().activeSelf() ? "both" : "equipment");
                continue;
            }
            const eng::Image* icon = cell->itemCell->ImageIcon;
            // An image that is switched off but still holds an old sprite draws nothing, so it has
            // to read as "-" too.
            const bool drawn = icon->enabled() && icon->sprite();
            shows.push_back(cell->itemCell->NumText->text() + (drawn ? " " + icon->sprite()->name() : " -"));
        }
        return shows;
    }

    // Declared first, so the app is built before the other members and the constructor body, and
    // is destroyed after them.
    eng::testing::TestApp app{NS_BUILD_ASSETS};
    eng::testing::LogCapture log;
    std::filesystem::path dataDir;
    PlayerInfo& profile = PlayerInfo::Instance();
    eng::RecordingAudioBackend* recorder = nullptr;
    UIManager* ui = nullptr;
};

// One popup reused: its texts default when empty, its cells grow as needed and the ones beyond
// the items hide; a reused cell never keeps the picture of the item it showed before.
TEST_F(AwardDialogs, ThePopupShowsItsTextsAndOneCellPerItem) {
    struct Case {
        const char* label;
        const char* title;
        const char* desc;
        std::vector<int> ids;
        std::string wantTitle;
        std::string wantDesc;
        std::vector<std::string> shows;
    };
    // The order matters because every case reuses the same popup. Five items come first, so the
    // later two-item cases must hide three cells while the list stays at five. The first cell goes
    // from gems to equipment and back to gems, and the second from coins to no picture, which
    // would expose anything left over.
    const Case cases[] = {
        {"default texts, five items",
         "",
         "",
         {8, 19, 8, 19, 8},
         Localization::GetString("AwardTitle"),
         Localization::GetString("AwardDesc"),
         {"X10 Coin", "X5 GemBlue", "X10 Coin", "X5 GemBlue", "X10 Coin"}},
        {"own texts, two items after five",
         "Level 3",
         "Well done",
         {19, 8},
         "Level 3",
         "Well done",
         {"X5 GemBlue", "X10 Coin"}},
        {"equipment shows as equipment",
         "",
         "",
         {50, 8},
         Localization::GetString("AwardTitle"),
         Localization::GetString("AwardDesc"),
         {"equipment", "X10 Coin"}},
        {"an item without a picture",
         "",
         "",
         {19, 60},
         Localization::GetString("AwardTitle"),
         Localization::GetString("AwardDesc"),
         {"X5 GemBlue", "X1 -"}},
    };
    // The cases take their expected default texts from GetString itself, so a lookup that merely
    // gave back the key could match unnoticed.
    ASSERT_NE(Localization::GetString("AwardTitle"), "AwardTitle");  // the shipped texts are in use
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The recorder keeps adding up plays over the whole test, so each opening is measured as
        // one more than the count before it.
        const std::size_t upgrades = recorder->PlaysOf("upgrade").size();
        ui->OpenUI(UIID::AwardItemDialog, "AwardItemData",
                   AwardItemData(Items(c.ids), c.title, c.desc, {0, 0}));
        auto* popup = Screen<AwardItemDialog>(UIID::AwardItemDialog);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->titleText->text(), c.wantTitle);
        EXPECT_EQ(popup->descText->text(), c.wantDesc);
        EXPECT_EQ(Shows<AwardItemDialog>(UIID::AwardItemDialog), c.shows);
        EXPECT_EQ(popup->cells.AwardItemCellList.size(), 5u) << "cells are kept and reused";
        EXPECT_EQ(recorder->PlaysOf("upgrade").size(), upgrades + 1);
    }

    // Opened with an argument of another kind it shows nothing of a record and plays nothing.
    const std::size_t upgrades = recorder->PlaysOf("upgrade").size();
    // The same popup was just opened with a real record, so an empty Datas also means that nothing
    // of that record is carried over.
    ui->OpenUI(UIID::AwardItemDialog, "AwardItemData", std::string("not an award"));
    EXPECT_FALSE(Screen<AwardItemDialog>(UIID::AwardItemDialog)->Datas.has_value());
    EXPECT_EQ(recorder->PlaysOf("upgrade").size(), upgrades);
}

// Queued popups follow one another: the next opens once the shown one has closed (after its
// shrink), with its own items; a double tap on OK closes only one.
TEST_F(AwardDialogs, QueuedPopupsOpenOneAfterTheOther) {
    ui->OpenQueueUI(UIID::AwardItemDialog, "AwardItemData", AwardItemData(Items({8}), "First", "", {0, 0}));
    ui->OpenQueueUI(UIID::AwardItemDialog, "AwardItemData",
                    AwardItemData(Items({19, 19}), "Second", "", {0, 0}));
    ui->OpenQueueUI(UIID::AwardItemDialog, "AwardItemData",
                    AwardItemData(Items({8, 8, 8}), "Third", "", {0, 0}));
    app.StepSeconds(0.5f);
    auto* popup = Screen<AwardItemDialog>(UIID::AwardItemDialog);
    EXPECT_EQ(popup->titleText->text(), "First");

    eng::testing::UiDriver finger;
    ASSERT_TRUE(finger.Tap("UIManager/AwardItemDialog/Panel/OkButton"));
    // No time is stepped between the two taps, so this one meets a popup that is already closing.
    // If it counted as well, the title further down would be "Third" instead of "Second".
    ASSERT_TRUE(finger.Tap("UIManager/AwardItemDialog/Panel/OkButton"));
    EXPECT_EQ(popup->titleText->text(), "First") << "still shrinking";
    // Half a second covers both the shrinking of the first popup and the opening of the next.
    app.StepSeconds(0.5f);
    EXPECT_TRUE(Shown(UIID::AwardItemDialog));
    EXPECT_EQ(popup->titleText->text(), "Second");
    EXPECT_EQ(Shows<AwardItemDialog>(UIID::AwardItemDialog),
              (std::vector<std::string>{"X5 GemBlue", "X5 GemBlue"}));
    // Three were queued and one has closed: the shown popup keeps its place in the queue until it
    // closes, so "Second" and "Third" make two.
    EXPECT_EQ(ui->DialogQueue().size(), 2u);
    // The click sound is played once for two taps, so the second tap did not get as far as the
    // button's sound.
    EXPECT_EQ(recorder->PlaysOf("button1").size(), 1u);
}

// Ids are separated by bars, and 999 has no row, so it is skipped without stopping the list: 8
// adds 10 coins, 19 adds 5 gems, and each of the two makes its own save.
TEST_F(AwardDialogs, GrantingAListGrantsEachItemWithARowSavesEachAndShowsThem) {
    const int coins = profile.CoinsNum();
    const int gems = profile.GemsNum();
    const int saves = profile.saveCount();
    const auto granted = AwardItems::GrantWithPopup("8|999|19");
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_EQ(profile.CoinsNum(), coins + 10);
    EXPECT_EQ(profile.GemsNum(), gems + 5);
    EXPECT_EQ(profile.saveCount(), saves + 2);
    ASSERT_TRUE(Shown(UIID::AwardItemDialog));
    EXPECT_EQ(Screen<AwardItemDialog>(UIID::AwardItemDialog)->titleText->text(),
              Localization::GetString("AwardTitle"));
    EXPECT_EQ(Shows<AwardItemDialog>(UIID::AwardItemDialog),
              (std::vector<std::string>{"X10 Coin", "X5 GemBlue"}));

    // The first popup must be gone before the next grant, otherwise the check that nothing is
    // shown would see this one.
    Screen<AwardItemDialog>(UIID::AwardItemDialog)->Close();
    app.StepSeconds(0.5f);
    EXPECT_TRUE(AwardItems::GrantWithPopup("999|998").empty());
    EXPECT_FALSE(Shown(UIID::AwardItemDialog)) << "nothing to show";
    EXPECT_EQ(profile.saveCount(), saves + 2);
}

// The bubble shows what a box holds 140 units above the box, as wide as its items and kept on
// the screen, and grants nothing.
TEST_F(AwardDialogs, APreviewShowsTheBubbleAboveTheBoxWithoutGranting) {
    eng::GameObject* box = eng::GameObject::Create("Box", &ui->transform(), eng::TransformKind::Rect);
    eng::RectTransform* boxRect = eng::AsRect(box->transform());
    boxRect->SetSizeDelta({80, 80});
    const int coins = profile.CoinsNum();
    const int saves = profile.saveCount();

    // The only id has no row, so no bubble opens at all, not even an empty one.
    AwardItems::Preview("999", *boxRect);
    EXPECT_FALSE(Shown(UIID::AwardItemTipDialog)) << "nothing to show";

    struct Case {
        const char* label;
        eng::Vec2 box;  // canvas point; the screen is 720 x 1280
        float bubbleX;  // screen x of the bubble's centre
    };
    // Canvas x counts from the middle of the 720 wide screen, so 100 becomes 360 + 100 = 460. In
    // the second case the box sits at 360 - 330 = 30, but the bubble is 320 wide and would stick
    // out on the left, so its centre stops at half its width, 160.
    const Case cases[] = {{"above the box", {100, -300}, 460},
                          {"pushed in from the left edge", {-330, -300}, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Preview places the bubble from the box's rectangle, so the box has to be moved first.
        boxRect->SetAnchoredPosition(c.box);
        AwardItems::Preview("8|19|999", *boxRect);
        ASSERT_TRUE(Shown(UIID::AwardItemTipDialog));
        EXPECT_EQ(Shows<AwardItemTipDialog>(UIID::AwardItemTipDialog),
                  (std::vector<std::string>{"X10 Coin", "X5 GemBlue"}));
        // The position and size are measured only after the opening has had time to settle.
        app.StepSeconds(0.5f);
        const eng::RectTransform* bubble = Screen<AwardItemTipDialog>(UIID::AwardItemTipDialog)->WindowRoot;
        eng::Vec2 boxAt, bubbleAt;
        ASSERT_TRUE(eng::RectCenterOnScreen(*boxRect, boxAt));
        ASSERT_TRUE(eng::RectCenterOnScreen(*bubble, bubbleAt));
        EXPECT_NEAR(bubbleAt.x, c.bubbleX, 1e-3f);
        EXPECT_NEAR(bubbleAt.y, boxAt.y + 140, 1e-3f);
        // Each cell takes 140 and the bubble adds 40 once, giving 320 for two items; the unknown
        // 999 adds no width.
        EXPECT_FLOAT_EQ(bubble->size().x, 2 * 140 + 40) << "two cells wide";
        EXPECT_TRUE(log.Contains("Datas screenPos:"));
    }
    EXPECT_EQ(profile.CoinsNum(), coins);
    EXPECT_EQ(profile.saveCount(), saves);

    eng::testing::UiDriver().Tap(eng::Vec2{100, 100});
    app.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(UIID::AwardItemTipDialog)) << "a tap anywhere closes it";
}

}  // namespace

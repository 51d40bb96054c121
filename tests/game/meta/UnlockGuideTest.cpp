/*
 * Checks which features and which guide hands a player level opens, and how the record of pressed
 * guide steps is parsed, written and saved. The fixture packs two small JSON tables into a test
 * resource root and initialises the config classes from them, so the levels in the cases come from
 * those rows. UnlockManager and GuideManager are shared instances and read the level from the same
 * profile the tests change. The last test carries the guide record through a whole save and load.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/testing/TestApp.h"
#include "game/foundation/config/ConfigGuide.h"
#include "game/foundation/config/ConfigUnlock.h"
#include "game/foundation/config/TableEnvelope.h"
#include "game/meta/GuideManager.h"
#include "game/meta/MetaComponents.h"
#include "game/meta/UnlockManager.h"
#include "tests/game/foundation/profile/ProfileTestSupport.h"

namespace {

// Unlock rows: equipment at level 2, the shop at 3, no row for the daily instance. Guide rows:
// the start button from level 1, the attribute button from level 3.
class UnlockGuideTest : public ProfileTest {
  protected:
    // The tables are in place before a test asks a manager anything. The guide record belongs to a
    // shared GuideManager, so it is emptied here and again in the destructor; a step left over
    // from another test would hide a hand.
    UnlockGuideTest() {
        Load<ConfigUnlock>(R"([{"Id": 1, "PlyaerLevel": 2}, {"Id": 3, "PlyaerLevel": 3}])");
        Load<ConfigGuide>(R"([{"Id": 1, "PlyaerLevel": 1}, {"Id": 2, "PlyaerLevel": 3}])");
        profile.hasLoadData = true;
        GuideManager::Instance().guideData.ItemDataList.clear();
    }
    ~UnlockGuideTest() override { GuideManager::Instance().guideData.ItemDataList.clear(); }

    template <class Table>
    void Load(std::string_view body) {
        // The body is packed with the test salt under the table's own jsonName, and Init() comes
        // after the write because it reads that text.
        root.Write("Configs/" + std::string(Table::jsonName) + ".txt",
                   TableEnvelope::Pack(body, ConfigResourceRoot::kTestSalt));
        Table::Init();
    }

    ConfigResourceRoot root;
};

TEST_F(UnlockGuideTest, FeaturesOpenAtTheirRowsLevelAndStayLockedWithoutARow) {
    struct Case {
        UnlockType type;
        int level;
        bool unlocked;
    };
    const Case cases[] = {
        {UnlockType::EquipBtn, 1, false},
        {UnlockType::EquipBtn, 2, true},
        {UnlockType::EquipBtn, 9, true},
        {UnlockType::ShopBtn, 2, false},
        {UnlockType::ShopBtn, 3, true},
        {UnlockType::DailyInstanceBtn, 1, false},
        {UnlockType::DailyInstanceBtn, 99, false},
    };
    for (const Case& c : cases) {
        profile.SetPlayerLevel(c.level);
        // The row's level itself counts as open: equipment at 2 is locked at 1 and open at 2 and
        // 9.
        EXPECT_EQ(UnlockManager::Instance().Unlock(c.type), c.unlocked)
            << "feature " << static_cast<int>(c.type) << " at level " << c.level;
    }
    EXPECT_EQ(UnlockManager::Instance().UnlockLevel(UnlockType::ShopBtn), 3);
    // A missing row reads as level 1 here, while Unlock() above stays false even at level 99.
    // Comparing the player level with UnlockLevel() is therefore no substitute for calling
    // Unlock().
    EXPECT_EQ(UnlockManager::Instance().UnlockLevel(UnlockType::DailyInstanceBtn), 1) << "no row";
}

TEST_F(UnlockGuideTest, AHandShowsFromItsLevelUntilItsButtonIsPressed) {
    struct Case {
        const char* label;
        const char* saved;  // the guide record as the save file has it
        int level;
        bool playHand;
        bool attrHand;
    };
    const Case cases[] = {
        {"new player", "", 1, true, false},
        {"attribute hand due", "", 3, true, true},
        {"start button pressed", "1,1", 3, false, true},
        {"only the attribute step saved as done", "2,1", 3, true, false},
        {"a step saved as not done still shows", "1,0|2,1", 5, true, false},
    };
    for (const Case& c : cases) {
        // FromString() replaces the record rather than adding to it, which lets the cases follow
        // one another without a clear in between.
        GuideManager::Instance().guideData.FromString(c.saved);
        profile.SetPlayerLevel(c.level);
        // A hand needs both the level and a step not marked done. With "1,0|2,1" at level 5, both
        // levels are reached; step 1 has flag 0 and still shows, step 2 has flag 1 and does not.
        EXPECT_EQ(GuideManager::Instance().HasGuide(GuideType::GamePlayBtn), c.playHand) << c.label;
        EXPECT_EQ(GuideManager::Instance().HasGuide(GuideType::CharacterAttrBtn), c.attrHand) << c.label;
    }
}

TEST_F(UnlockGuideTest, TheGuideRecordReadsAndWritesItsText) {
    struct Case {
        const char* label;
        const char* text;
        std::vector<std::pair<int, int>> items;
        const char* written;
        int logged;
    };
    // Items are split at "|" and their fields at ",". A number that cannot be read leaves its
    // field at 0 and logs once, so "x,1" becomes {0, 0} although its second field is a valid 1.
    const Case cases[] = {
        {"empty", "", {}, "", 0},
        {"two steps", "1,1|2,1", {{1, 1}, {2, 1}}, "1,1|2,1", 0},
        {"an empty part is skipped", "1,1||2,1", {{1, 1}, {2, 1}}, "1,1|2,1", 0},
        {"a bad id is logged, the item kept", "x,1|2,1", {{0, 0}, {2, 1}}, "0,0|2,1", 1},
        {"a missing part keeps what was read", "2", {{2, 0}}, "2,0", 1},
    };
    for (const Case& c : cases) {
        eng::testing::LogCapture log;
        GuideData record;
        record.FromString(c.text);
        std::vector<std::pair<int, int>> items;
        for (const GuideItemData& item : record.ItemDataList)
            items.emplace_back(item.id, item.guide);
        EXPECT_EQ(items, c.items) << c.label;
        EXPECT_EQ(record.ToString(), c.written) << c.label;
        EXPECT_EQ(log.Count("GuideData FromString ex:"), c.logged) << c.label;
    }
}

TEST_F(UnlockGuideTest, APressedStepIsSavedOnceAndReadBackAtTheNextStart) {
    // The components have to be registered before SaveData(), as the guide record reaches the save
    // through them.
    RegisterMetaComponents();
    GuideManager& guide = GuideManager::Instance();
    guide.UpdateGuideData(GuideType::GamePlayBtn);
    guide.UpdateGuideData(GuideType::GamePlayBtn);
    EXPECT_EQ(guide.guideData.ToString(), "1,1") << "pressed twice, one item";
    ASSERT_TRUE(profile.SaveData());

    // Both the record and the profile are reset, so the text seen after LoadData() can only have
    // come from the save.
    guide.guideData.ItemDataList.clear();
    profile.RestoreInitialValues();
    profile.LoadData();
    EXPECT_EQ(guide.guideData.ToString(), "1,1");
    EXPECT_FALSE(guide.HasGuide(GuideType::GamePlayBtn));
}

}  // namespace

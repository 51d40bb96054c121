// The level-up choice on the shipped screens: the staged draw of three offers from the skill book,
// the stars, taking an offer, the two videos and the item skills' grants.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/screens/SkillDialog.h"
#include "game/battle/screens/SkillItem.h"
#include "game/combat/BigSkillType.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigLearnSkill.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"
#include "tests/game/battle/BattleScreens.h"
#include "tests/game/foundation/ui/SettleScreens.h"

namespace {

// A sword of three levels, five active skills of two levels (1000 to 1004), two passive ones
// (2000, 2001) and the two item skills of one level each.
constexpr const char* kSkills = R"([
  {"Id": 3500, "Name": "Sword", "DESC": "D", "SkillType": 3500, "BigSkillType": 3, "Num": "1|0", "Duration": 1, "CDTime": 1},
  {"Id": 3501, "Name": "Sword", "DESC": "D", "SkillType": 3500, "BigSkillType": 3, "Num": "1|0"},
  {"Id": 3502, "Name": "Sword", "DESC": "D", "SkillType": 3500, "BigSkillType": 3, "Num": "1|0"},
  {"Id": 10001, "Name": "A0", "SkillType": 1000, "BigSkillType": 1, "Num": "1"},
  {"Id": 10002, "Name": "A0", "SkillType": 1000, "BigSkillType": 1, "Num": "1"},
  {"Id": 10011, "Name": "A1", "SkillType": 1001, "BigSkillType": 1, "Num": "1"},
  {"Id": 10012, "Name": "A1", "SkillType": 1001, "BigSkillType": 1, "Num": "1"},
  {"Id": 10021, "Name": "A2", "SkillType": 1002, "BigSkillType": 1, "Num": "1"},
  {"Id": 10022, "Name": "A2", "SkillType": 1002, "BigSkillType": 1, "Num": "1"},
  {"Id": 10031, "Name": "A3", "SkillType": 1003, "BigSkillType": 1, "Num": "1"},
  {"Id": 10032, "Name": "A3", "SkillType": 1003, "BigSkillType": 1, "Num": "1"},
  {"Id": 10041, "Name": "A4", "SkillType": 1004, "BigSkillType": 1, "Num": "1"},
  {"Id": 10042, "Name": "A4", "SkillType": 1004, "BigSkillType": 1, "Num": "1"},
  {"Id": 20001, "Name": "P0", "SkillType": 2000, "BigSkillType": 2, "Num": "0.1"},
  {"Id": 20002, "Name": "P0", "SkillType": 2000, "BigSkillType": 2, "Num": "0.1"},
  {"Id": 20031, "Name": "P1", "SkillType": 2003, "BigSkillType": 2, "Num": "0.05"},
  {"Id": 20032, "Name": "P1", "SkillType": 2003, "BigSkillType": 2, "Num": "0.05"},
  {"Id": 5000, "Name": "Coins", "SkillType": 5000, "BigSkillType": 5, "Num": "50"},
  {"Id": 5001, "Name": "Exp", "SkillType": 5001, "BigSkillType": 5, "Num": "20"}
])";
// The position in SkillIds is the skill's level: for "10001|10002" level 1 is row 10001 and level
// 2 is row 10002. The number of ids is therefore the top level, three for the sword, two for
// actives and passives and one for the item skills.
constexpr const char* kLines = R"([
  {"Id": 1, "SkillIds": "3500|3501|3502", "SkillType": 3500, "BigSkillType": 3},
  {"Id": 2, "SkillIds": "10001|10002", "SkillType": 1000, "BigSkillType": 1},
  {"Id": 3, "SkillIds": "10011|10012", "SkillType": 1001, "BigSkillType": 1},
  {"Id": 4, "SkillIds": "10021|10022", "SkillType": 1002, "BigSkillType": 1},
  {"Id": 5, "SkillIds": "10031|10032", "SkillType": 1003, "BigSkillType": 1},
  {"Id": 6, "SkillIds": "10041|10042", "SkillType": 1004, "BigSkillType": 1},
  {"Id": 7, "SkillIds": "20001|20002", "SkillType": 2000, "BigSkillType": 2},
  {"Id": 8, "SkillIds": "20031|20032", "SkillType": 2003, "BigSkillType": 2},
  {"Id": 9, "SkillIds": "5000", "SkillType": 5000, "BigSkillType": 5},
  {"Id": 10, "SkillIds": "5001", "SkillType": 5001, "BigSkillType": 5}
])";

// A line's first level and how far the book has it.
using Owned = std::vector<std::pair<int, int>>;

// Four of the five active skills at level 2 of 2. Owning four also closes the group to new ones,
// so skill 1004 is not offered and these lines add no choice to the draw.
const Owned kActivesAtTop = {{10001, 2}, {10011, 2}, {10021, 2}, {10031, 2}};
// Takes `owned` by value and extends that copy, so the shared constant stays as it is and calls
// can be nested.
Owned With(Owned owned, const Owned& more) {
    owned.insert(owned.end(), more.begin(), more.end());
    return owned;
}

// Runs the level-up choice in a started battle. A test that needs an exact book calls
// UseSmallTables first, then Open, and reads the offers from the dialog; without the small tables
// the draw works on the shipped skills.
class LevelUp : public BattleScreens {
  protected:
    LevelUp() {
        StepSeconds(2 * SkillController::kPlayerSkillDelay);  // the sword is in the book
        dialog = nullptr;
    }
    // This body runs before the base class is torn down, so the book lets go of its lines while
    // the table they point into still exists.
    ~LevelUp() override {
        // The book's lines point into the table: they go before the shipped table comes back.
        SkillManager::Instance().AllSkillDataList.clear();
        ConfigLearnSkill::Init();
    }

    // The small tables, and a book holding exactly `owned` after `plays` skill plays.
    void UseSmallTables(const Owned& owned, int plays = 0) {
        // The book's records point into the skill table: they go before the table is replaced.
        SkillManager& book = SkillManager::Instance();
        book.ResetSkillData();
        Replace<ConfigSkill>(kSkills);
        Replace<ConfigLearnSkill>(kLines);
        // The book takes its lines from the learning table, so this follows both replacements.
        book.StartInit();
        // A new run, so that the character's skills play the rows of these tables.
        StartLevel(1);
        // The run adds the sword by itself after a delay. Waiting it out first lets the reset
        // below remove that sword; otherwise it could arrive later and the book would hold more
        // than `owned`.
        StepSeconds(2 * SkillController::kPlayerSkillDelay);
        book.ResetSkillData();
        for (const auto& [id, level] : owned) {
            // The row is looked up for its skill type, which is how the book is asked later:
            // {10001, 2} becomes skill 1000 at level 2.
            const ConfigSkill* row = ConfigSkill::GetByKey(id);
            book.AddSkillData(id, static_cast<SkillType>(row->SkillType), level, "0", true);
        }
        // Set last, because StartLevel begins a new run. The number of plays is what separates an
        // early draw from a later one.
        Hero().GetSkillController()->SetSkillCount(plays);
    }

    // Gaining one level brings up the choice. The result is null when the screen is not a
    // SkillDialog, so callers assert on it before going on.
    SkillDialog* Open() {
        GainLevels(1);
        dialog = dynamic_cast<SkillDialog*>(Screen(UIID::SkillDialog));
        EXPECT_TRUE(Shown(UIID::SkillDialog));
        return dialog;
    }
    // Needs an open dialog. An empty cell has no row and is given as 0, an id that no row of the
    // tables here uses.
    std::vector<int> OfferedIds() const {
        std::vector<int> ids;
        for (const ConfigSkill* row : dialog->skillConfigs)
            ids.push_back(row ? row->Id : 0);
        return ids;
    }
    // A skill that is not in the book has level 0, so the next level is Level + 1 for new and
    // owned skills alike.
    static int Level(SkillType type) { return SkillManager::Instance().GetSkillDataLevel(type); }
    // Stars above the offered level stay in the cell as inactive objects, so the active ones are
    // counted rather than the size of the list.
    static int ShownStars(const SkillItem& cell) {
        return static_cast<int>(
            std::count_if(cell.StarIcons.begin(), cell.StarIcons.end(),
                          [](const eng::Image* star) { return star->gameObject().activeSelf(); }));
    }

    // Null until Open or a test sets it.
    SkillDialog* dialog = nullptr;
};

}  // namespace

TEST_F(LevelUp, OffersThreeDistinctSkillsOfTheBookWithTheLevelEachWouldReachBlinking) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Pause);
    const std::vector<int> ids = OfferedIds();
    // Asserted, not expected, since the loop below indexes three ids.
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u) << "three distinct offers";
    // The shipped book: the sword's next level, and the first level of every active and passive
    // skill (other weapons come only with their equipment, item skills when nothing else is left).
    std::set<int> allowed = {3501};
    for (const ConfigLearnSkill& line : ConfigLearnSkill::datas()) {
        const auto group = static_cast<BigSkillType>(line.BigSkillType);
        // std::stoi stops at the first bar, so a line "10001|10002" gives 10001, its first level.
        if (group == BigSkillType::PlayerActiveSkill || group == BigSkillType::PlayerPassiveSkill)
            allowed.insert(std::stoi(line.SkillIds));
    }
    StepSeconds(0.25f);  // the blinking star is half faded by now
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(allowed.contains(ids[i])) << ids[i];
        const SkillItem& cell = *dialog->skillItemsList[i];
        // The level the book has now; the offer is one above it. For the sword at level 1 two
        // stars show: star 0 is solid and star 1, the one to be gained, is the faded one.
        const int level = Level(static_cast<SkillType>(cell.Config->SkillType));
        EXPECT_EQ(ShownStars(cell), level + 1) << ids[i];
        for (int s = 0; s <= level; ++s)
            EXPECT_EQ(cell.StarIcons[static_cast<std::size_t>(s)]->alpha() < 1, s == level)
                << ids[i] << " star " << s;
        EXPECT_EQ(cell.textTitle->text(), cell.Config->Name);  // the key: no texts are loaded here
    }
    // The owned rows: the sword alone among the active skills, no passive one.
    EXPECT_EQ(dialog->activeSkillNum, 1);
    EXPECT_EQ(dialog->passiveSkillNum, 0);
    EXPECT_TRUE(dialog->activeSkillImgList[0]->gameObject().activeSelf());
    EXPECT_FALSE(dialog->activeSkillImgList[1]->gameObject().activeSelf());
}

TEST_F(LevelUp, TheStagedDrawOffersWhatTheBookLeaves) {
    struct Case {
        const char* name;
        Owned owned;
        int plays;
        std::set<int> allowed;  // 0: an empty cell
        bool all;               // every allowed id is offered
    };
    // With the sword at level 1 and no active skill there are six weapon and active choices, so an
    // early draw leaves passives out. Six plays let them in with the same kind of book. In the
    // fourth case 3502 is the single choice left, and the two passives fill the other cells. Item
    // skills come only when both groups are used up.
    const Case cases[] = {
        {"early with enough weapon and active choices: no passive",
         {{3500, 1}},
         0,
         {3501, 10001, 10011, 10021, 10031, 10041},
         false},
        {"four actives owned: only their next levels",
         With({{3500, 1}}, {{10001, 1}, {10011, 1}, {10021, 1}, {10031, 1}}),
         0,
         {3501, 10002, 10012, 10022, 10032},
         false},
        {"later in the run passives are among the choices",
         With({{3500, 1}}, {{10001, 1}, {10011, 1}, {10021, 1}, {10031, 1}}),
         6,
         {3501, 10002, 10012, 10022, 10032, 20001, 20031},
         false},
        {"two or fewer weapon and active choices: passives join",
         With({{3500, 2}}, kActivesAtTop),
         0,
         {3502, 20001, 20031},
         true},
        {"nothing else left: the item skills, then an empty cell",
         With(With({{3500, 3}}, kActivesAtTop), {{20001, 2}, {20031, 2}}),
         0,
         {5000, 5001, 0},
         true},
        {"everything at its top: three empty cells",
         With(With({{3500, 3}}, kActivesAtTop), {{20001, 2}, {20031, 2}, {5000, 1}, {5001, 1}}),
         0,
         {0},
         true},
    };
    for (const Case& c : cases) {
        UseSmallTables(c.owned, c.plays);
        ASSERT_NE(Open(), nullptr) << c.name;
        const std::vector<int> ids = OfferedIds();
        for (int id : ids)
            EXPECT_TRUE(c.allowed.contains(id)) << c.name << ": " << id;
        // Where `all` is set there are at most three allowed ids, so the draw must show each of
        // them. The other cases have five to seven candidates, and which three come up is chance.
        if (c.all) {
            EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), c.allowed) << c.name;
        }
        // The set folds repeated ids, so the sum reaches 3 only when no skill is offered twice.
        // For {5000, 5001, 0} it is 1 empty cell + 2 ids; for three empty cells it is 3 + (1 - 1).
        const std::set<int> nonEmpty(ids.begin(), ids.end());
        EXPECT_EQ(
            std::count(ids.begin(), ids.end(), 0) + static_cast<long>(nonEmpty.size() - nonEmpty.count(0)), 3)
            << c.name << ": offers are distinct";
        // The cells hold pointers to skill rows, and the next case replaces the table those rows
        // live in.
        dialog->Close();
        SettleScreens(app, UIManager::Instance()->gameObject());  // gone before the tables change
    }
}

TEST_F(LevelUp, TheOfferTakenIsTheOneItsCellShowedEvenWhenTheNextChoiceOpensAtOnce) {
    UseSmallTables(With({{3500, 2}}, kActivesAtTop));  // offers: the sword's top and two passives
    // Two levels at once queue two choices, so taking the first offer opens the second choice
    // within the same tap.
    GainLevels(2);
    dialog = dynamic_cast<SkillDialog*>(Screen(UIID::SkillDialog));
    ASSERT_NE(dialog, nullptr);
    // Remembered before the tap, because the second choice fills the same cells with new offers.
    const ConfigSkill* taken = dialog->skillItemsList[1]->Config;
    ASSERT_NE(taken, nullptr);
    // The three skills on offer, whichever cells they landed in. Their levels before the tap are
    // 2, 0 and 0.
    const std::vector<SkillType> types = {SkillType::BroadswordSkill, SkillType::AttackRate,
                                          SkillType::MoveSpeedRate};
    std::vector<int> before;
    for (SkillType type : types)
        before.push_back(Level(type));

    ASSERT_TRUE(Tap("SkillDialog/Panel/Offer1"));
    EXPECT_TRUE(Shown(UIID::SkillDialog)) << "the second level's choice";
    EXPECT_EQ(GameManager::GetGameState(), GameState::Pause);
    for (std::size_t i = 0; i < types.size(); ++i) {
        // Exactly one of the three may rise, and by one. If the taken skill were read after the
        // cells had been filled again, a different one could rise.
        const bool chosen = static_cast<int>(types[i]) == taken->SkillType;
        EXPECT_EQ(Level(types[i]), before[i] + (chosen ? 1 : 0)) << static_cast<int>(types[i]);
    }
}

TEST_F(LevelUp, TheItemSkillsPayTheirAmountIntoTheRun) {
    // Weapon, actives and passives are at their top, so the draw holds the two item skills and one
    // empty cell.
    const Owned topped = With(With({{3500, 3}}, kActivesAtTop), {{20001, 2}, {20031, 2}});
    struct Case {
        int id;
        int coins, exp;
    };
    // The amounts are the Num values of the two rows: 50 coins for 5000 and 20 experience for
    // 5001.
    for (const Case& c : {Case{5000, 50, 0}, Case{5001, 0, 20}}) {
        // Set up again for each case, because a taken item skill is recorded at its top level and
        // would not be offered again.
        UseSmallTables(topped);
        PlayerInfo& profile = PlayerInfo::Instance();
        // Both start from zero, so the values after the tap are the payment alone.
        profile.SetCurrentCoin(0);
        profile.SetCurrentExp(0);
        ASSERT_NE(Open(), nullptr);
        // The draw decides which cell holds the item skill, so it is searched for by id. The null
        // test comes first because the third cell has no row.
        const auto cell =
            std::find_if(dialog->skillItemsList.begin(), dialog->skillItemsList.end(),
                         [&](const SkillItem* item) { return item->Config && item->Config->Id == c.id; });
        ASSERT_NE(cell, dialog->skillItemsList.end()) << c.id;
        // The position in the list is also the number in the object's name: the third cell is
        // Offer2.
        ASSERT_TRUE(Tap("SkillDialog/Panel/Offer" + std::to_string(cell - dialog->skillItemsList.begin())));
        EXPECT_EQ(profile.CurrentCoin(), c.coins) << c.id;
        EXPECT_EQ(profile.CurrentExp(), c.exp) << c.id;
        // The item skills use one number for both row id and skill type, so the cast works here,
        // unlike for 10001 and skill 1000.
        EXPECT_EQ(Level(static_cast<SkillType>(c.id)), 1) << "recorded in the book too";
        EXPECT_EQ(GameManager::GetGameState(), GameState::Play);
    }
}

TEST_F(LevelUp, AnEmptyOfferOnlyPlaysTheBattleAgain) {
    UseSmallTables(With(With({{3500, 3}}, kActivesAtTop), {{20001, 2}, {20031, 2}, {5000, 1}, {5001, 1}}));
    ASSERT_NE(Open(), nullptr);
    // An empty cell has no skill to record, so the size of the book must be the same after the
    // tap.
    const std::size_t records = SkillManager::Instance().PlayerSkillDataDic.size();
    ASSERT_TRUE(Tap("SkillDialog/Panel/Offer0"));
    EXPECT_EQ(SkillManager::Instance().PlayerSkillDataDic.size(), records);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Play);
}

TEST_F(LevelUp, ANewDrawByVideoOnlyWhenOneIsWatchedToItsEnd) {
    ASSERT_NE(Open(), nullptr);
    const std::vector<int> first = OfferedIds();

    ASSERT_TRUE(Tap("SkillDialog/Panel/ChangeButton"));  // no video on this machine
    EXPECT_TRUE(Shown(UIID::TipDialog));
    EXPECT_EQ(TextAt("TipDialog/Root/Title"), "NoVideo");
    // Without a ready video the tip is the whole answer: the host is not asked to show anything.
    EXPECT_EQ(host->shows, 0);

    host->videoReady = true;
    // The failed video comes first, so the second tap also proves that the button still works
    // after a failure.
    for (bool success : {false, true}) {
        log.Clear();
        ASSERT_TRUE(Tap("SkillDialog/Panel/ChangeButton"));
        // The host's counter runs on over both rounds: 1 after the first tap, 2 after the second.
        EXPECT_EQ(host->shows, success ? 2 : 1);
        VideoResult(success);
        // A new draw can turn up the same three skills by chance, so it is recognised by its three
        // log lines, one per cell, and not by comparing ids.
        EXPECT_EQ(log.Count("GetRandomSkill skillId:"), success ? 3 : 0) << success;
        EXPECT_TRUE(Shown(UIID::SkillDialog));
        EXPECT_EQ(GameManager::GetGameState(), GameState::Pause);
    }
    EXPECT_EQ(OfferedIds().size(), 3u);
    EXPECT_EQ(first.size(), 3u);
}

TEST_F(LevelUp, LearningAllThreeByVideoHappensOncePerRun) {
    // The three cells hold three different skills, none of them empty, so each grant can be
    // checked by its own level.
    UseSmallTables(With({{3500, 2}}, kActivesAtTop));  // offers: the sword's top and both passives
    host->videoReady = true;
    ASSERT_NE(Open(), nullptr);
    // The button is there because no video has been used for this in the run yet.
    EXPECT_TRUE(dialog->videoBtn->activeSelf());

    ASSERT_TRUE(Tap("SkillDialog/Panel/GetAllButton"));
    VideoResult(false);
    EXPECT_TRUE(Shown(UIID::SkillDialog)) << "a video not watched to its end grants nothing";
    // The book is as before, and the choice stays open, so the same three offers can be tried
    // again below.
    EXPECT_EQ(Level(SkillType::BroadswordSkill), 2);

    ASSERT_TRUE(Tap("SkillDialog/Panel/GetAllButton"));
    VideoResult(true);
    // Each offer gives one level: the sword goes from 2 to 3, and both passives from 0 to 1.
    EXPECT_EQ(Level(SkillType::BroadswordSkill), 3);
    EXPECT_EQ(Level(SkillType::AttackRate), 1);
    EXPECT_EQ(Level(SkillType::MoveSpeedRate), 1);
    // The profile counts the use. With that count at 1, the next choice of the run hides the
    // button.
    EXPECT_EQ(PlayerInfo::Instance().SkillVideoTimes(), 1);
    EXPECT_FALSE(Shown(UIID::SkillDialog));
    EXPECT_EQ(GameManager::GetGameState(), GameState::Play);

    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(dialog->videoBtn->activeSelf()) << "once per run";
}

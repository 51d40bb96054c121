// The run's skill book: additions, levels and sums, the level-up offers, the weapon, and the book
// in the save file.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/combat/EquipSkills.h"
#include "game/foundation/config/ConfigSkill.h"
#include "tests/game/combat/CombatTables.h"

namespace {

using Ints = std::vector<int>;

// The arguments of one AddSkillData call. The text in num may hold up to three values separated by
// bars.
struct Addition {
    int skillId;
    SkillType type;
    int level;
    const char* num;
    bool onlyAdd = false;
};

// Tests work on the inherited book and profile. Add passes hand-written values and records the
// events, while Learn goes through the rows of the skill table.
class SkillBook : public CombatTables {
  protected:
    // Every addition in order; what onSkillChanged was raised with.
    std::vector<std::pair<SkillType, float>> Add(const std::vector<Addition>& additions) {
        std::vector<std::pair<SkillType, float>> raised;
        // The handler writes to a local vector, so it has to be removed before the function
        // returns.
        const auto token =
            book.onSkillChanged.Add([&](SkillType type, float num) { raised.emplace_back(type, num); });
        for (const Addition& a : additions)
            book.AddSkillData(a.skillId, a.type, a.level, a.num, a.onlyAdd);
        book.onSkillChanged.Remove(token);
        return raised;
    }
    // Adds one level whatever level the row stands for: a record's level is the number of rows
    // learned, so learning 3500 and then 3502 gives level 2.
    void Learn(int rowId) {
        const ConfigSkill& row = *ConfigSkill::GetByKey(rowId);
        book.AddSkillData(row.Id, static_cast<SkillType>(row.SkillType), 1, row.Num, false);
    }
};

struct WornEquipment : EquipSkills {
    // 0 stands for a weapon that names no skill; the book then falls back to the broadsword.
    int weaponSkill = 0;
    int WeaponSkillId() const override { return weaponSkill; }
    std::vector<int> EquipActiveSkillList() const override { return {}; }
};

}  // namespace

TEST_F(SkillBook, AdditionsSumTheirValuesAndLevels) {
    constexpr SkillType kType = SkillType::MissileSkill;
    struct Case {
        const char* label;
        std::vector<Addition> additions;
        int level;
        float num, num2, num3;
        // The first value of each addition as the event passes it on, not the running sum: two
        // additions of 1 raise 1 and 1 while the sum becomes 2.
        std::vector<float> raised;
    };
    // The three values are summed separately: 1|0.5|3 added twice gives 2, 1 and 6. A shorter text
    // leaves the sums it does not mention alone, so 1|2|3 followed by 1 gives 2, 2 and 3. Levels
    // add up even when the values cancel out.
    const Case cases[] = {
        {"one value on an absent type", {{10011, kType, 1, "2"}}, 1, 2, 0, 0, {2}},
        {"three values twice",
         {{10011, kType, 1, "1|0.5|3"}, {10012, kType, 1, "1|0.5|3"}},
         2,
         2,
         1,
         6,
         {1, 1}},
        {"a negative value subtracts and the record stays",
         {{10011, kType, 1, "0.5"}, {10012, kType, 1, "-0.5"}},
         2,
         0,
         0,
         0,
         {0.5f, -0.5f}},
        {"fewer values leave the later sums",
         {{10011, kType, 1, "1|2|3"}, {10012, kType, 1, "1"}},
         2,
         2,
         2,
         3,
         {1, 1}},
        {"a part that is no number counts as 0", {{10011, kType, 1, "1|x|3"}}, 1, 1, 0, 3, {1}},
        {"only adding raises nothing", {{10011, kType, 1, "4", true}}, 1, 4, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // The cases share one skill type, so a record left from the previous case would spoil the
        // sums.
        book.ResetSkillData();
        const auto raised = Add(c.additions);
        const SkillData* data = book.GetSkillData(kType);
        // Must hold before the record is read, and in the case of 0.5 and -0.5 it also shows that
        // a sum of 0 does not remove the record.
        ASSERT_NE(data, nullptr) << c.label;
        EXPECT_EQ(data->Level, c.level) << c.label;
        EXPECT_FLOAT_EQ(book.GetSkillDataNum(kType), c.num) << c.label;
        EXPECT_FLOAT_EQ(book.GetSkillDataNum2(kType), c.num2) << c.label;
        EXPECT_FLOAT_EQ(book.GetSkillDataNum3(kType), c.num3) << c.label;
        // Ends the test on a different length, since the loop below indexes both vectors together.
        ASSERT_EQ(raised.size(), c.raised.size()) << c.label;
        for (std::size_t i = 0; i < raised.size(); ++i)
            EXPECT_FLOAT_EQ(raised[i].second, c.raised[i]) << c.label;
        EXPECT_EQ(data->skillId, 10011) << c.label << ": the first addition's row stays";
        EXPECT_EQ(data->Config, ConfigSkill::GetByKey(10011)) << c.label;
    }
}

TEST_F(SkillBook, ATextWithoutANumberAddsNothing) {
    Learn(10011);
    // A lone bar splits into parts without any number, unlike 1|x|3 above, where the bad part
    // merely counts as 0.
    for (const char* num : {"", "none", "|"}) {
        // Each text is tried twice, once for the returned false and once for the missing event.
        // Neither try may change the level or the sum left by the learned row.
        EXPECT_FALSE(book.AddSkillData(10012, SkillType::MissileSkill, 1, num, false)) << '"' << num << '"';
        EXPECT_TRUE(Add({{10012, SkillType::MissileSkill, 1, num}}).empty()) << '"' << num << '"';
        EXPECT_EQ(book.GetSkillDataLevel(SkillType::MissileSkill), 1) << '"' << num << '"';
        EXPECT_FLOAT_EQ(book.GetSkillDataNum(SkillType::MissileSkill), 1) << '"' << num << '"';
    }
    // For a type the book does not hold yet, the refused addition must not leave an empty record
    // behind.
    EXPECT_FALSE(book.AddSkillData(10041, SkillType::ArmorSkill, 1, "", false));
    EXPECT_EQ(book.GetSkillData(SkillType::ArmorSkill), nullptr);
}

// The buff skills add passing bonuses without a row (id 0), one level up and one down.
TEST_F(SkillBook, BonusesWithoutARowAddNoLevelsAndTheFirstLearnedLevelGivesTheRecordItsRow) {
    book.AddSkillData(0, SkillType::AttackRate, 1, "0.5", false);  // a bonus before anything was learned
    // The value counts from now on, but the level of 1 passed with id 0 is ignored.
    EXPECT_EQ(book.GetSkillDataLevel(SkillType::AttackRate), 0);
    EXPECT_EQ(book.GetSkillIds(BigSkillType::PlayerPassiveSkill, 5), (Ints{20001}))
        << "level 1 is still offered";

    // The record already exists without a row, and this first real level must give it one. Without
    // it the record would look like a bare bonus and be dropped with the equipment.
    Learn(20001);
    const SkillData& data = *book.GetSkillData(SkillType::AttackRate);
    EXPECT_EQ(data.skillId, 20001);
    EXPECT_EQ(data.Config, ConfigSkill::GetByKey(20001));
    EXPECT_EQ(data.Level, 1);
    // The bonus and the learned value share one sum: 0.5 + 0.1.
    EXPECT_FLOAT_EQ(data.Num, 0.6f);
    EXPECT_EQ(book.GetSelfSkillNum(BigSkillType::PlayerPassiveSkill), 1);

    // The level of -1 is ignored just as the 1 was. If it counted, the learned level would fall to
    // 0 and 20001 would be offered again.
    book.AddSkillData(0, SkillType::AttackRate, -1, "-0.5", false);  // the bonus taken back
    EXPECT_EQ(book.GetSkillDataLevel(SkillType::AttackRate), 1);
    EXPECT_EQ(book.GetSkillIds(BigSkillType::PlayerPassiveSkill, 5), (Ints{20002}));
    // This removal also drops records that have no row, so the record survives because learning
    // gave it one.
    book.RemovePlayerSkillData(BigSkillType::EquipPassiveSkill);
    EXPECT_NE(book.GetSkillData(SkillType::AttackRate), nullptr) << "a learned record survives a resume";
}

TEST_F(SkillBook, OffersTheNextLevelsAndOnlyUpgradesOnceTheGroupIsFull) {
    EXPECT_EQ(book.MaxSkillLevel(SkillType::FusheSkill), 3);
    // The second argument is how many different skills the group may hold. With none owned, the
    // first level of all five lines is offered.
    EXPECT_EQ(book.GetSkillIds(BigSkillType::PlayerActiveSkill, 4),
              (Ints{10001, 10011, 10021, 10031, 10041}));

    Learn(10001);
    Learn(10011);
    Learn(10012);  // the missiles at their top
    Learn(10021);
    EXPECT_EQ(book.GetSkillIds(BigSkillType::PlayerActiveSkill, 4), (Ints{10002, 10022, 10031, 10041}))
        << "three owned: every line still offers its next level";
    // The fourth different skill fills the group, so 10041, a line not yet owned, disappears from
    // the offers.
    Learn(10031);
    // Skills are counted, not levels: five rows have been learned, two of them for the missiles.
    EXPECT_EQ(book.GetSelfSkillNum(BigSkillType::PlayerActiveSkill), 4);
    EXPECT_EQ(book.GetSkillIds(BigSkillType::PlayerActiveSkill, 4), (Ints{10002, 10022, 10032}))
        << "four owned: only their upgrades, none for the missiles at the top";

    // Brings the line to level 3, its maximum, after which neither question may be answered with
    // yes.
    Learn(10002);
    Learn(10003);
    EXPECT_FALSE(book.CanLearnSkill(SkillType::FusheSkill));
    EXPECT_FALSE(book.CanLearnSelfSkill(SkillType::FusheSkill));
    // The two questions differ for a skill that is not owned: CanLearnSelfSkill asks for an
    // upgrade of something owned, CanLearnSkill also accepts a new one.
    EXPECT_FALSE(book.CanLearnSelfSkill(SkillType::ArmorSkill)) << "not owned";
    EXPECT_TRUE(book.CanLearnSkill(SkillType::ArmorSkill));
}

TEST_F(SkillBook, TheWeaponIsTheBroadswordUnlessTheWornWeaponNamesASkill) {
    EXPECT_EQ(book.WeaponSkillId(), 3500);
    // EquipSkillIds gives the row of the weapon's next level: 3500 when there is no record, 3501
    // after one level, and 0 once all three are learned.
    EXPECT_EQ(book.EquipSkillIds(), 3500) << "not yet recorded: its first level";
    Learn(3500);
    EXPECT_EQ(book.EquipSkillIds(), 3501);
    Learn(3501);
    Learn(3502);
    EXPECT_EQ(book.EquipSkillIds(), 0) << "at its top";

    WornEquipment worn;
    book.SetEquipSkills(&worn);
    EXPECT_EQ(book.WeaponSkillId(), 3500) << "a weapon row naming no skill";
    // Changed on the object the book already has: the book asks the worn equipment at each call,
    // so no second SetEquipSkills is needed.
    worn.weaponSkill = 10001;
    EXPECT_EQ(book.WeaponSkillId(), 10001);
    EXPECT_EQ(book.WeaponSkillConfig(), ConfigSkill::GetByKey(10001));
}

TEST_F(SkillBook, RemovingTheEquipmentsGroupKeepsTheWeaponAndDropsRecordsWithoutARow) {
    // This record belongs to the very group removed below and stays because it is the weapon's.
    Learn(3500);   // equipment active: the weapon
    Learn(10001);  // player active
    // Neither this record nor the next has a row to tell its group: id 0 names none, and 99999 is
    // not in the table. Both go, whichever group is being removed.
    book.AddSkillData(0, SkillType::EquipMoveSpeedRate, 1, "0.2", false);
    book.AddSkillData(99999, SkillType::EquipAttackRate, 1, "0.2", true);  // a row that is gone
    book.RemovePlayerSkillData(BigSkillType::EquipActiveSkill);
    EXPECT_NE(book.GetSkillData(SkillType::BroadswordSkill), nullptr);
    EXPECT_NE(book.GetSkillData(SkillType::FusheSkill), nullptr);
    EXPECT_EQ(book.GetSkillData(SkillType::EquipMoveSpeedRate), nullptr);
    EXPECT_EQ(book.GetSkillData(SkillType::EquipAttackRate), nullptr);
    // Counts the whole book, so no other record may have been left or added.
    EXPECT_EQ(book.PlayerSkillDataDic.size(), 2u);
}

TEST_F(SkillBook, SaveTextNamesEachTypeAndReadsBackWhatItNames) {
    EXPECT_EQ(book.SkillDataDictionaryToString(), "");
    Learn(3500);
    Learn(3502);
    Learn(20001);
    const std::string text = book.SkillDataDictionaryToString();
    // Each record is a name and a list joined by a bar: row id, type number, level and the three
    // sums. The id is that of the first row learned, 3500, although 3502 followed.
    EXPECT_EQ(text, "BroadswordSkill|3500,3500,2,1,0.2,0|AttackRate|20001,2000,1,0.1,0,0");
    // A type without a member name still takes its place in the text, with nothing between the two
    // bars, so names and records keep alternating.
    book.AddSkillData(7777, static_cast<SkillType>(7777), 1, "1", true);
    EXPECT_EQ(book.SkillDataDictionaryToString(), text + "||7777,7777,1,1,0,0")
        << "no member name: an empty one";

    struct Case {
        const char* label;
        std::string text;
        std::vector<std::pair<SkillType, int>> levels;  // the records read, in order
    };
    // Reading goes pair by pair. An unknown or empty name costs its own pair and the next one is
    // still read, a name at the end without a list is dropped, and a list that breaks off keeps
    // the fields before the break.
    const Case cases[] = {
        {"what was written", text, {{SkillType::BroadswordSkill, 2}, {SkillType::AttackRate, 1}}},
        {"the empty text", "", {}},
        {"a name that is no member",
         "Broadsword|3500,3500,2,1,0.2,0|AttackRate|20001,2000,1,0.1,0,0",
         {{SkillType::AttackRate, 1}}},
        {"an empty name", "|7777,7777,1,1,0,0", {}},
        {"a last piece without its record",
         "AttackRate|20001,2000,1,0.1,0,0|FusheSkill",
         {{SkillType::AttackRate, 1}}},
        {"a record cut short keeps what it read", "FusheSkill|10001,1000,3", {{SkillType::FusheSkill, 3}}},
    };
    for (const Case& c : cases) {
        // Puts a record in the book that no case expects, which shows that reading replaces the
        // contents instead of adding to them.
        Learn(10041);  // whatever the book held goes
        book.SkillDataToDictionary(c.text);
        ASSERT_EQ(book.PlayerSkillDataDic.size(), c.levels.size()) << c.label;
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            EXPECT_EQ(book.PlayerSkillDataDic[i].skillTypeId, static_cast<int>(c.levels[i].first)) << c.label;
            EXPECT_EQ(book.PlayerSkillDataDic[i].Level, c.levels[i].second) << c.label;
        }
    }
    // Looks at what the last case of the table left behind, so that case has to stay last. Its id
    // 10001 was read, yet no row is attached.
    EXPECT_EQ(book.GetSkillData(SkillType::FusheSkill)->Config, nullptr) << "a record cut short finds no row";
    book.SkillDataToDictionary(text);
    // The text holds no row, just its id; a complete record gets its row back from the table.
    EXPECT_EQ(book.GetSkillData(SkillType::BroadswordSkill)->Config, ConfigSkill::GetByKey(3500));
    EXPECT_FLOAT_EQ(book.GetSkillDataNum2(SkillType::BroadswordSkill), 0.2f);
}

TEST_F(SkillBook, TheBookIsSavedWithTheRunAndBackAfterARestart) {
    Learn(3500);
    Learn(3501);
    Learn(10001);
    Learn(10002);
    ASSERT_TRUE(profile.SaveData());
    // Both the book and the profile are cleared, so what is checked after loading can come from
    // nowhere but the save.
    book.ResetSkillData();
    profile.RestoreInitialValues();

    profile.LoadData();

    EXPECT_EQ(book.GetSkillDataLevel(SkillType::BroadswordSkill), 2);
    EXPECT_EQ(book.GetSkillDataLevel(SkillType::FusheSkill), 2);
    EXPECT_FLOAT_EQ(book.GetSkillDataNum2(SkillType::FusheSkill), 0.1f);
    // This goes by the level reached: 10001 at level 2 leads to row 10002. The list checked below
    // gives the record's own row instead, so callers must not mix the two.
    EXPECT_EQ(book.CurrentLevelConfig(SkillType::FusheSkill), ConfigSkill::GetByKey(10002));
    EXPECT_EQ(book.GetPlayerSkillConfig(BigSkillType::PlayerActiveSkill),
              (std::vector<const ConfigSkill*>{ConfigSkill::GetByKey(10001)}))
        << "the record keeps the row of the level first learned";
}

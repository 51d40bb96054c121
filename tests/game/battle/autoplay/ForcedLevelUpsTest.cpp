// Which offer a forced level-up takes, from the shipped skill rows and the run's skill book.
#include "game/battle/autoplay/ForcedLevelUps.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/TestApp.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigSkill.h"

namespace {

// One choice: the types already learned, the offers by row id, and the index into those offers
// that must be taken.
struct ChoiceCase {
    const char* label;
    std::vector<SkillType> learned;
    std::vector<int> offers;  // skill rows, 0 for an empty cell
    std::size_t expected;
};

// Turns 0 into a null pointer, the form in which an empty cell reaches Choose.
const ConfigSkill* Row(int id) {
    return id ? ConfigSkill::GetByKey(id) : nullptr;
}

TEST(ForcedLevelUps, TakesTheFirstUnlearnedTypeOfTheOrderThatIsOfferedElseTheFirstOffer) {
    eng::testing::TestApp app{NS_BUILD_ASSETS};
    constexpr int kAura = 10001, kMissiles = 10011, kFireBombs = 10021, kDisks = 10031, kBlades = 10041;
    const ForcedLevelUps forced({SkillType::MissileSkill, SkillType::FireSkill, SkillType::ArmorSkill});
    // The wanted order is missile, fire, armor. With missile learned, fire is next, and among
    // aura, fire bombs and missiles it sits at index 1. When no wanted type is left or offered,
    // index 0 is taken.
    const std::vector<ChoiceCase> cases = {
        {"the order's first type, wherever it is offered", {}, {kAura, kFireBombs, kMissiles}, 2},
        {"a learned type is passed over", {SkillType::MissileSkill}, {kAura, kFireBombs, kMissiles}, 1},
        {"none of the order offered", {}, {kAura, kDisks, 0}, 0},
        {"an empty cell is no offer",
         {SkillType::MissileSkill, SkillType::FireSkill},
         {0, kAura, kBlades},
         2},
        {"every type learned",
         {SkillType::MissileSkill, SkillType::FireSkill, SkillType::ArmorSkill},
         {kAura, kMissiles, kBlades},
         0},
    };
    SkillManager& book = SkillManager::Instance();
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The book is shared by all cases, so it is emptied before each one and again after the
        // last.
        book.ResetSkillData();
        for (SkillType type : c.learned) {
            // A type's first row id is the type times ten plus one: type 1001 gives row 10011.
            const ConfigSkill* first = ConfigSkill::GetByKey(static_cast<int>(type) * 10 + 1);
            ASSERT_TRUE(first);
            book.AddSkillData(first->Id, type, 1, first->Num, false);
        }
        std::vector<const ConfigSkill*> offers;
        for (int id : c.offers)
            offers.push_back(Row(id));
        EXPECT_EQ(forced.Choose(offers), c.expected);
        // True only in the case that has learned all three types of the order.
        EXPECT_EQ(forced.AllLearned(), c.learned.size() == 3);
    }
    book.ResetSkillData();
}

}  // namespace

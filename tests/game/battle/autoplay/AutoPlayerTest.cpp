// The autoplay's player on the shipped main scene: where it steers among monsters, pickups and
// the walk rectangle's edges, and how it answers the battle's dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/autoplay/AutoPlayer.h"
#include "game/battle/screens/SkillDialog.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/profile/ItemType.h"
#include "game/foundation/ui/UIManager.h"
#include "tests/game/battle/BattleScreens.h"
#include "tests/game/foundation/ui/SettleScreens.h"

namespace {

using eng::Vec2;

class AutoPlayerSteering : public BattleScene {};

// One situation and the direction expected from it. Monsters and pickups are given as offsets from
// the hero, not as world positions.
struct SteeringCase {
    const char* label;
    int level;  // the third level's walk rectangle is 22 units square; the first's has no edge near
    Vec2 hero;
    std::vector<Vec2> monsters;
    std::vector<std::pair<Vec2, ItemType>> pickups;
    Vec2 expected;  // a unit direction, or zero for standing
};

// Sets up each situation and asks for the direction at once, without a step, so nothing has moved
// or been picked up. The cases also fix the priorities: a close monster outweighs a gem, and an
// edge outweighs a gem beyond it.
TEST_F(AutoPlayerSteering, FleesCloseMonstersFetchesPickupsTurnsBackAtTheEdgesAndElseStands) {
    const float diagonal = 1 / std::sqrt(2.0f);
    // With monsters 0.5 to the right and 1.5 to the left, the pushes oppose each other and the
    // nearer one wins, giving (-1, 0). The third level's walk reaches 11 from its centre, so a
    // hero at 10.7 is 0.3 from the edge.
    const std::vector<SteeringCase> cases = {
        {"nothing near", 1, {0, 0}, {}, {}, {0, 0}},
        {"a monster on the right", 1, {0, 0}, {{1, 0}}, {}, {-1, 0}},
        {"monsters on the right and above", 1, {0, 0}, {{1, 0}, {0, 1}}, {}, {-diagonal, -diagonal}},
        {"the nearer of two monsters counts more", 1, {0, 0}, {{0.5f, 0}, {-1.5f, 0}}, {}, {-1, 0}},
        {"a monster beyond the threat radius",
         1,
         {0, 0},
         {{AutoPlayer::kThreatRadius + 0.5f, 0}},
         {},
         {0, 0}},
        {"a gem above", 1, {0, 0}, {}, {{{0, 2}, ItemType::SkillEnergyItem}}, {0, 1}},
        {"a close monster before a gem", 1, {0, 0}, {{0, 1}}, {{{0, 2}, ItemType::SkillEnergyItem}}, {0, -1}},
        {"the nearer of two pickups",
         1,
         {0, 0},
         {},
         {{{3, 0}, ItemType::CoinItem}, {{0, -2}, ItemType::SkillEnergyItem}},
         {0, -1}},
        {"a crate opens to a blow, not a walk", 1, {0, 0}, {}, {{{0, 2}, ItemType::BoxItem1}}, {0, 0}},
        {"a pickup out of reach", 1, {0, 0}, {}, {{{0, 7}, ItemType::SkillEnergyItem}}, {0, 0}},
        {"at the walk's right edge", 3, {10.7f, 0}, {}, {}, {-1, 0}},
        {"in the walk's lower left corner", 3, {-10.7f, -10.7f}, {}, {}, {diagonal, diagonal}},
        {"a gem beyond the edge", 3, {10.7f, 0}, {}, {{{12, 0}, ItemType::SkillEnergyItem}}, {-1, 0}},
    };
    for (const SteeringCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Started anew for each case, since a monster or pickup left from the one before would
        // bend the result.
        StartLevel(c.level);
        Hero().transform().SetPosition({c.hero.x, c.hero.y, 0});
        for (Vec2 at : c.monsters)
            Spawn(c.hero + at, 1001, 101);
        for (const auto& [at, type] : c.pickups)
            Drop(c.hero + at, type);
        const Vec2 steer = AutoPlayer::SteeringFrom(c.hero);
        // On a unit direction, 0.02 allows an error of roughly one degree.
        EXPECT_NEAR(steer.x, c.expected.x, 0.02f);
        EXPECT_NEAR(steer.y, c.expected.y, 0.02f);
    }
}

class AutoPlayerAnswers : public BattleScreens {};

// Each call of Act answers the dialog that is open at that moment, so the test brings up one
// dialog at a time and checks what the answer led to.
TEST_F(AutoPlayerAnswers, TakesTheFirstOfferAndGivesUpAtTheReviveDialog) {
    StepSeconds(1);
    GainLevels(1);
    Steps(1);
    ASSERT_EQ(Top(), UIID::SkillDialog);
    // Read before Act, because the dialog closes with the answer. The assertion on the top screen
    // comes first, as the cast gives null for any other type.
    const ConfigSkill* first = dynamic_cast<SkillDialog*>(Screen(UIID::SkillDialog))->skillConfigs.at(0);
    ASSERT_NE(first, nullptr);
    const int levelBefore =
        SkillManager::Instance().GetSkillDataLevel(static_cast<SkillType>(first->SkillType));

    AutoPlayer::Act();
    // Lets the screens finish opening and closing before asking which are shown.
    SettleScreens(app, UIManager::Instance()->gameObject());
    EXPECT_FALSE(Shown(UIID::SkillDialog));
    EXPECT_EQ(GameManager::GetGameState(), GameState::Play);
    EXPECT_EQ(SkillManager::Instance().GetSkillDataLevel(static_cast<SkillType>(first->SkillType)),
              levelBefore + 1)
        << "the first offer was learned";

    Die();
    // The revive dialog does not come at once with the death, so time has to pass before it can be
    // answered.
    StepSeconds(1.5f);
    ASSERT_TRUE(Shown(UIID::ReviveDialog));
    AutoPlayer::Act();
    SettleScreens(app, UIManager::Instance()->gameObject());
    EXPECT_TRUE(Shown(UIID::GameOverUI)) << "no revive, no video: the run is lost";
    EXPECT_TRUE(battle->runSettled);
    EXPECT_FALSE(input->InputMove()) << "nothing is steered once the battle stops";
}

}  // namespace

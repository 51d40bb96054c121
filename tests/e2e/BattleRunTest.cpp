// A minute of the first level on the shipped main scene, steered in a circle: the waves spawn as
// their table says, the character is hurt, and the drawn frame shows the hero, monsters and floor.
// The frame's picture is kept in the build tree as battle-run.png.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "tests/game/battle/BattleScene.h"

namespace {

class BattleRun : public BattleScene {};

int DrawnWithPrefix(const eng::DrawList& frame, std::string_view prefix) {
    int count = 0;
    for (const eng::DrawCommand& command : frame.commands()) {
        if (command.sprite && command.sprite->name().starts_with(prefix)) ++count;
    }
    return count;
}

}  // namespace

TEST_F(BattleRun, AMinuteOfTheFirstLevelSteeredInACircle) {
    StartLevel(1);
    PlayerInfo& profile = PlayerInfo::Instance();
    const int fullLife = profile.CurrentLife();
    eng::Pool& pool = eng::PoolManager::Pools(MonsterManager::poolName);
    std::set<long long> slimes, bats;
    int lowestLife = fullLife, revives = 0, peak = 0;

    input->inputMove = true;
    const int steps = static_cast<int>(60 / eng::Time::kFixedDeltaTime);
    for (int i = 0; i < steps; ++i) {
        const float angle = static_cast<float>(i) * eng::Time::kFixedDeltaTime;  // one radian a second
        input->UpdateInputDirection({std::cos(angle), std::sin(angle)});
        Steps(1);
        TakeFirstOffer();
        for (const auto& weak : monsters->MonsterList) {
            const Monster* monster = weak.Get();
            const long long use = static_cast<long long>(pool.SpawnId(&monster->gameObject()));
            (monster->Config()->Id == 1001 ? slimes : bats).insert(use);
        }
        peak = std::max(peak, static_cast<int>(monsters->MonsterList.size()));
        lowestLife = std::min(lowestLife, profile.CurrentLife());
        // The player takes the revive the dialog will offer.
        if (GameManager::GetGameState() == GameState::Revive) {
            battle->ReviveGame(1);
            ++revives;
        }
    }
    RecordProperty("peak_monsters", peak);
    // Slimes: two at 0 s and every 2 s after (plus the step that notices); bats: two from 30 s.
    EXPECT_NEAR(static_cast<double>(slimes.size()), 60, 4) << "slime groups";
    EXPECT_NEAR(static_cast<double>(bats.size()), 30, 3) << "bat groups";
    EXPECT_TRUE(lowestLife < fullLife || revives > 0) << "the character was never hurt";
    EXPECT_GT(profile.CurrentKilled(), 0) << "touching monsters are hurt by their own attack";

    const eng::DrawList& frame = eng::Renderer::Current()->lastFrame();
    EXPECT_GT(DrawnWithPrefix(frame, "Hero_"), 0);
    EXPECT_GT(DrawnWithPrefix(frame, "Slime_") + DrawnWithPrefix(frame, "Bat_"), 0);
    EXPECT_GE(DrawnWithPrefix(frame, "Ground"), 4);
    EXPECT_TRUE(eng::Renderer::Current()->SaveScreenshot(NS_E2E_ARTIFACTS "/battle-run.png"));
}

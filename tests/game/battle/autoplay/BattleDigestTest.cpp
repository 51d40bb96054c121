// The battle's digest on the shipped main scene: the same state reads the same, and a change to
// any part of it shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/BaseItem.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/Monster.h"
#include "game/battle/autoplay/BattleDigest.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "tests/game/battle/BattleScene.h"

namespace {

class BattleDigestTest : public BattleScene {};

// Moves an object by 1e-4 along x, far less than a step of walking but well above float rounding:
// near 2, floats lie about 2.4e-7 apart.
void Nudge(eng::GameObject& object) {
    const eng::Vec3 p = object.transform().position();
    object.transform().SetPosition({p.x + 1e-4f, p.y, 0});
}

TEST_F(BattleDigestTest, TheSameBattleReadsTheSameAndAChangeToAnyPartShows) {
    StartLevel(1);
    // The monster and the gem must exist before the first digest, so that later differences come
    // from changing them and not from adding them.
    Monster* monster = Spawn({2, 1}, 1001, 101);
    BaseItem* gem = Drop({-1, 3});
    PlayerInfo& profile = PlayerInfo::Instance();
    const std::string digest = BattleDigest::Now();
    EXPECT_EQ(BattleDigest::Now(), digest) << "read twice";
    EXPECT_EQ(digest.size(), 40u);

    struct Change {
        const char* label;
        std::function<void()> apply;
    };
    // No battle step runs between the changes, since a step could alter several parts at once and
    // hide one the digest misses. The clock is therefore set forward by hand, by one step's 0.02
    // s.
    const std::vector<Change> changes = {
        {"the character a little aside", [&] { Nudge(Hero().gameObject()); }},
        {"the character's life", [&] { profile.SetCurrentLife(profile.CurrentLife() - 1); }},
        {"a monster a little aside", [&] { Nudge(monster->gameObject()); }},
        {"a monster hurt", [&] { monster->ApplyDamage(1, false, 0); }},
        {"a pickup a little aside", [&] { Nudge(gem->gameObject()); }},
        {"a kill counted", [&] { profile.SetCurrentKilled(profile.CurrentKilled() + 1); }},
        {"a coin counted", [&] { profile.SetCurrentCoin(profile.CurrentCoin() + 1); }},
        {"the clock a step on", [&] { battle->SetGameTime(battle->GameTime() + 0.02f); }},
    };
    // Changes pile up, so each digest is compared with the one just before it; against the first,
    // every later change would pass on the strength of the earlier ones.
    std::string last = digest;
    for (const Change& change : changes) {
        change.apply();
        const std::string now = BattleDigest::Now();
        EXPECT_NE(now, last) << change.label;
        last = now;
    }
}

}  // namespace

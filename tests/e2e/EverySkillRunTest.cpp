// The second level played by the autoplay from a new profile with one seed, its level-ups forced
// to learn each skill of the character's arsenal in turn: every one of them fights in the run,
// the run settles, and nothing on the way logs an error.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestApp.h"
#include "game/battle/autoplay/AutoplayRun.h"
#include "game/battle/screens/SkillStudy.h"
#include "game/combat/BaseProjectile.h"
#include "game/combat/BaseSkill.h"
#include "game/combat/EquipSkills.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/profile/SkillType.h"
#include "tests/game/battle/BattleScene.h"

namespace {

constexpr int kGunRow = 3505;
constexpr int kFlameGunRow = 3510;

// The gun worn as the weapon, as the equipment would wear it.
struct WornGun : EquipSkills {
    int WeaponSkillId() const override { return kGunRow; }
    std::vector<int> EquipActiveSkillList() const override { return {}; }
};

class EverySkillRun : public BattleScene {
  protected:
    EverySkillRun() { SkillManager::Instance().SetEquipSkills(&worn); }
    ~EverySkillRun() override { SkillManager::Instance().SetEquipSkills(nullptr); }

    // The skills whose projectiles are in flight now.
    static void NoteFighting(std::set<SkillType>& fighting) {
        for (const auto& weak : ProjectileManager::Instance()->ProjectilesList()) {
            const BaseProjectile* projectile = weak.Get();
            const BaseSkill* skill = projectile ? projectile->Skill() : nullptr;
            if (skill && projectile->gameObject().activeInHierarchy()) fighting.insert(skill->skillType);
        }
    }

    WornGun worn;
};

TEST_F(EverySkillRun, LevelTwoWithEverySkillLearnedInTurnSettlesWithoutAnError) {
    const std::vector<SkillType> skills = {
        SkillType::GunSkill,  SkillType::FireGunSkill,    SkillType::FusheSkill, SkillType::MissileSkill,
        SkillType::FireSkill, SkillType::FlyingDiskSkill, SkillType::ArmorSkill};
    eng::testing::LogCapture log;
    SkillManager& book = SkillManager::Instance();
    book.StartInit();  // the learnable lines, as the home start-up reads them
    AutoplayRun run(app.app());
    run.ForceLevelUps(skills);
    std::string error;
    ASSERT_TRUE(run.Start(2, error)) << error;

    // A level-up offers only the worn weapon's line, so the gun is worn and the flame gun, which
    // no level-up of this run can offer, is learned as a skill box learns a skill once the weapon
    // is in the book.
    while (book.GetSkillDataLevel(SkillType::GunSkill) == 0 && run.Step()) {
    }
    ASSERT_FALSE(run.settled());
    StudySkill(*ConfigSkill::GetByKey(kFlameGunRow));

    std::set<SkillType> fighting;
    const auto limit = static_cast<std::int64_t>(
        (static_cast<float>(ConfigGameLevel::GetByKey(2)->LevelTime) * 60 + AutoplayRun::kMarginSeconds) /
        eng::Time::kFixedDeltaTime);
    while (run.frames() < limit && run.Step())
        NoteFighting(fighting);
    const std::optional<AutoplaySummary> summary = run.Finish(error);
    ASSERT_TRUE(summary) << error;

    for (SkillType type : skills) {
        SCOPED_TRACE(ToString(type));
        EXPECT_GT(book.GetSkillDataLevel(type), 0) << "learned";
        EXPECT_TRUE(fighting.contains(type)) << "its projectiles flew";
    }
    std::vector<std::string> errors;
    for (const eng::testing::LogCapture::Line& line : log.lines()) {
        if (line.level == eng::LogLevel::Error) errors.push_back(line.text);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    RecordProperty("outcome", summary->won ? "win" : "loss");
    RecordProperty("gameTime", static_cast<int>(summary->gameTime));
    RecordProperty("playerLevel", summary->playerLevel);
}

}  // namespace

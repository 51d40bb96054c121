// The second level played by the autoplay from a new profile with one seed, its level-ups forced
// to learn skills of the character's arsenal in turn: every one of them fights in the run, the
// run settles, and nothing on the way logs an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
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

// The monsters' skills, the bomb pickup's and the crates' reward dialogs are not in the game yet:
// their lines say so. A line of that kind for a skill of the list is a fault like any other.
bool NotBuiltYet(const std::string& line, const std::vector<SkillType>& skills) {
    for (const char* dialog : {"CoinBoxDialog", "SkillBoxDialog"}) {
        if (line == std::string("not find path = Prefabs/UI/InGame/") + dialog) return true;
    }
    const std::string prefix = "SkillController: the skill class ";
    if (line.rfind(prefix, 0) != 0 || !line.ends_with(" is not built; its rows play nothing")) return false;
    return std::none_of(skills.begin(), skills.end(),
                        [&](SkillType type) { return line.rfind(prefix + ToString(type) + " ", 0) == 0; });
}

struct Arsenal {
    const char* label;
    std::vector<SkillType> skills;
};

void PrintTo(const Arsenal& arsenal, std::ostream* out) {
    *out << arsenal.label;
}

// A run holds four active skills at most, so the five of them are learned over two runs, each
// with both weapons.
const Arsenal kArsenals[] = {
    {"AuraMissilesFireBombs",
     {SkillType::GunSkill, SkillType::FireGunSkill, SkillType::FusheSkill, SkillType::MissileSkill,
      SkillType::FireSkill}},
    {"FlyingDisksArmorBlades",
     {SkillType::GunSkill, SkillType::FireGunSkill, SkillType::FlyingDiskSkill, SkillType::ArmorSkill}},
};

class EverySkillRun : public BattleScene, public ::testing::WithParamInterface<Arsenal> {
  protected:
    EverySkillRun() { SkillManager::Instance().SetEquipSkills(&worn); }
    ~EverySkillRun() override { SkillManager::Instance().SetEquipSkills(nullptr); }

    // The skills of the list with a level in the book now: the results clear the book.
    static void NoteLearned(const std::vector<SkillType>& skills, std::set<SkillType>& learned) {
        for (SkillType type : skills) {
            if (SkillManager::Instance().GetSkillDataLevel(type) > 0) learned.insert(type);
        }
    }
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

TEST_P(EverySkillRun, LevelTwoWithTheSkillsLearnedInTurnSettlesWithoutAnError) {
    const std::vector<SkillType>& skills = GetParam().skills;
    eng::testing::LogCapture log;
    SkillManager& book = SkillManager::Instance();
    book.StartInit();  // the learnable lines, as the home start-up reads them
    AutoplayRun run(app.app());
    run.ForceLevelUps(skills);
    std::string error;
    ASSERT_TRUE(run.Start(2, error)) << error;

    // A level-up offers the next level of the worn weapon only, and one weapon is worn: the gun is
    // worn, so the level-ups may offer it, and the flame gun, which no level-up of this run can
    // offer, is learned once the way a skill box teaches a skill, after the weapon is recorded.
    while (book.GetSkillDataLevel(SkillType::GunSkill) == 0 && run.Step()) {
    }
    ASSERT_FALSE(run.settled());
    StudySkill(*ConfigSkill::GetByKey(kFlameGunRow));

    std::set<SkillType> learned, fighting;
    const auto limit = static_cast<std::int64_t>(
        (static_cast<float>(ConfigGameLevel::GetByKey(2)->LevelTime) * 60 + AutoplayRun::kMarginSeconds) /
        eng::Time::kFixedDeltaTime);
    while (run.frames() < limit && run.Step()) {
        NoteLearned(skills, learned);
        NoteFighting(fighting);
    }
    const std::optional<AutoplaySummary> summary = run.Finish(error);
    ASSERT_TRUE(summary) << error;

    for (SkillType type : skills) {
        SCOPED_TRACE(ToString(type));
        EXPECT_TRUE(learned.contains(type)) << "learned";
        EXPECT_TRUE(fighting.contains(type)) << "its projectiles flew";
    }
    std::vector<std::string> errors;
    for (const eng::testing::LogCapture::Line& line : log.lines()) {
        if (line.level == eng::LogLevel::Error && !NotBuiltYet(line.text, skills))
            errors.push_back(line.text);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    RecordProperty("outcome", summary->won ? "win" : "loss");
    RecordProperty("gameTime", static_cast<int>(summary->gameTime));
    RecordProperty("playerLevel", summary->playerLevel);
}

INSTANTIATE_TEST_SUITE_P(Arsenals, EverySkillRun, ::testing::ValuesIn(kArsenals),
                         [](const ::testing::TestParamInfo<Arsenal>& info) { return info.param.label; });

}  // namespace

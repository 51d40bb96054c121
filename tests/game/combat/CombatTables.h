#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/TestApp.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/profile/PlayerInfo.h"

// A headless application with small skill tables of its own, a fresh profile that may save (into a
// folder of its own) and an empty skill book over the tables' learnable lines:
//   the sword 3500 (levels 3500, 3501, 3502), the aura 1000 (active, levels 10001 to 10003) and
//   the missiles 1001 to the armor 1004 (active, two levels each: 1xxx1, 1xxx2), the attack rate
//   2000 (passive, levels 20001 to 20003), the kill skills 3002, 3005 and 3006 (one level each),
//   the poison puddle 6006 (a death skill).
class CombatTables : public ::testing::Test {
  protected:
    CombatTables();
    ~CombatTables() override;

    eng::testing::TestApp app{NS_BUILD_ASSETS};
    PlayerInfo& profile = PlayerInfo::Instance();
    SkillManager& book = SkillManager::Instance();
    std::filesystem::path dataDir;
};

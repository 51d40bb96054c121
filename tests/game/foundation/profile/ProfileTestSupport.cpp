/*
 * Gives each profile test a known starting state: an empty data folder, reloaded preferences, a
 * fake clock, a fixed seed and freshly loaded config tables. The folder is switched before the
 * preferences are reloaded, so they come from the empty one. The profile is a shared instance and
 * is therefore restored at both ends of a test.
 */
#include "tests/game/foundation/profile/ProfileTestSupport.h"

#include <string>
#include <string_view>

#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/system/Random.h"
#include "game/foundation/config/ConfigCharacter.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigPlayerLevel.h"
#include "game/foundation/config/ConfigSkillEnergy.h"
#include "game/foundation/config/TableEnvelope.h"

namespace {

template <class Table>
void PackAndLoad(const ConfigResourceRoot& root) {
    const std::string name(Table::jsonName);
    const std::string body = ConfigResourceRoot::FixtureBody("../profile/" + name + ".json");
    root.Write("Configs/" + name + ".txt", TableEnvelope::Pack(body, ConfigResourceRoot::kTestSalt));
    // Tables keep their rows for the process; loading again makes every test start from these.
    Table::Init();
}

}  // namespace

ProfileTest::ProfileTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name make the path distinct for each test, and removing it first clears what
    // an earlier run left.
    dataDir =
        std::filesystem::path(::testing::TempDir()) / "profile-data" / test->test_suite_name() / test->name();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    eng::Files::SetDataDir(dataDir);
    eng::Prefs::Reload();
    eng::Clock::SetCurrent(&clock);
    eng::Random::Seed(20261227);
    PackAndLoad<ConfigPlayerLevel>(root_);
    PackAndLoad<ConfigSkillEnergy>(root_);
    PackAndLoad<ConfigCharacter>(root_);
    PackAndLoad<ConfigGameLevel>(root_);
    profile.RestoreInitialValues();
}

ProfileTest::~ProfileTest() {
    profile.RestoreInitialValues();
}

/*
 * Gives a test its own skill tables, a fresh profile and a data directory of its own, and puts the
 * shared state back afterwards. The constructor points file access at a new temporary directory,
 * fills the skill and learning tables from the JSON here, and only then initialises the book. The
 * destructor empties the book, initialises the tables again, initialises the book once more and
 * deletes the directory last.
 */
#include "tests/game/combat/CombatTables.h"

#include <unistd.h>

#include <string>

#include "engine/system/Files.h"
#include "game/foundation/config/ConfigLearnSkill.h"
#include "game/foundation/config/ConfigSkill.h"

namespace {

// Rows of one SkillType are its levels in order of Id. The last four, from 30021 on, belong to no
// line in kLines.
constexpr const char* kSkills = R"([
  {"Id": 3500, "Name": "Sword1", "SkillType": 3500, "BigSkillType": 3, "Num": "1|0", "Duration": 1, "CDTime": 1, "ProjectileIds": "3500"},
  {"Id": 3501, "Name": "Sword2", "SkillType": 3500, "BigSkillType": 3, "Num": "1|0", "Duration": 1.5, "CDTime": 1, "ProjectileIds": "3500"},
  {"Id": 3502, "Name": "Sword3", "SkillType": 3500, "BigSkillType": 3, "Num": "0|0.2", "Duration": 2, "CDTime": 1, "ProjectileIds": "3500"},
  {"Id": 10001, "Name": "Aura1", "SkillType": 1000, "BigSkillType": 1, "Num": "1", "Duration": 1, "CDTime": 1},
  {"Id": 10002, "Name": "Aura2", "SkillType": 1000, "BigSkillType": 1, "Num": "0|0.1", "Duration": 2, "CDTime": 1},
  {"Id": 10003, "Name": "Aura3", "SkillType": 1000, "BigSkillType": 1, "Num": "0|0.1", "Duration": 3, "CDTime": 1},
  {"Id": 10011, "Name": "Missile1", "SkillType": 1001, "BigSkillType": 1, "Num": "1"},
  {"Id": 10012, "Name": "Missile2", "SkillType": 1001, "BigSkillType": 1, "Num": "1"},
  {"Id": 10021, "Name": "Fire1", "SkillType": 1002, "BigSkillType": 1, "Num": "1"},
  {"Id": 10022, "Name": "Fire2", "SkillType": 1002, "BigSkillType": 1, "Num": "1"},
  {"Id": 10031, "Name": "Disk1", "SkillType": 1003, "BigSkillType": 1, "Num": "1"},
  {"Id": 10032, "Name": "Disk2", "SkillType": 1003, "BigSkillType": 1, "Num": "1"},
  {"Id": 10041, "Name": "Armor1", "SkillType": 1004, "BigSkillType": 1, "Num": "1"},
  {"Id": 10042, "Name": "Armor2", "SkillType": 1004, "BigSkillType": 1, "Num": "1"},
  {"Id": 20001, "Name": "Attack1", "SkillType": 2000, "BigSkillType": 2, "Num": "0.1"},
  {"Id": 20002, "Name": "Attack2", "SkillType": 2000, "BigSkillType": 2, "Num": "0.1"},
  {"Id": 20003, "Name": "Attack3", "SkillType": 2000, "BigSkillType": 2, "Num": "0.1"},
  {"Id": 30021, "Name": "Kill", "SkillType": 3002, "BigSkillType": 1, "Num": "10"},
  {"Id": 30051, "Name": "KillAttack", "SkillType": 3005, "BigSkillType": 1, "Num": "10"},
  {"Id": 30061, "Name": "KillLife", "SkillType": 3006, "BigSkillType": 1, "Num": "0.01"},
  {"Id": 60061, "Name": "Puddle", "SkillType": 6006, "BigSkillType": 6, "Num": "1", "Duration": 0.5}
])";
// Each line lists the levels of one skill from first to last. An id named here needs a row in
// kSkills, with the same SkillType and BigSkillType.
constexpr const char* kLines = R"([
  {"Id": 1, "SkillIds": "3500|3501|3502", "SkillType": 3500, "BigSkillType": 3},
  {"Id": 2, "SkillIds": "10001|10002|10003", "SkillType": 1000, "BigSkillType": 1},
  {"Id": 3, "SkillIds": "10011|10012", "SkillType": 1001, "BigSkillType": 1},
  {"Id": 4, "SkillIds": "10021|10022", "SkillType": 1002, "BigSkillType": 1},
  {"Id": 5, "SkillIds": "10031|10032", "SkillType": 1003, "BigSkillType": 1},
  {"Id": 6, "SkillIds": "10041|10042", "SkillType": 1004, "BigSkillType": 1},
  {"Id": 7, "SkillIds": "20001|20002|20003", "SkillType": 2000, "BigSkillType": 2}
])";

}  // namespace

CombatTables::CombatTables() {
    static int counter = 0;
    // The process id keeps test processes running side by side apart, and the counter does the
    // same for fixtures within one process.
    dataDir = std::filesystem::temp_directory_path() /
              ("ns_combat_" + std::to_string(getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(dataDir);
    eng::Files::SetDataDir(dataDir);
    profile.RestoreInitialValues();
    // Marked as loaded by hand, since the values come from the line above and not from a save.
    profile.hasLoadData = true;
    ConfigSkill::datas();
    ConfigTable<ConfigSkill>::FromJson(kSkills);
    ConfigLearnSkill::datas();
    ConfigTable<ConfigLearnSkill>::FromJson(kLines);
    // The book is reset and initialised after both tables are filled, so it starts from these
    // rows.
    book.ResetSkillData();
    book.StartInit();
}

CombatTables::~CombatTables() {
    book.ResetSkillData();
    // Lets go of the equipment's skills a test may have set, so the book keeps no pointer to them.
    book.SetEquipSkills(nullptr);
    ConfigSkill::Init();
    ConfigLearnSkill::Init();
    // Comes after both Init() calls, so that the book is not left set up on this fixture's rows.
    book.StartInit();
    std::filesystem::remove_all(dataDir);
}

#pragma once

#include <string>

// A fingerprint of the battle as it stands: the character's place and life, every monster's row,
// place and life, every pickup's row and place, and the run's counters (time, kills, coins,
// experience, skill energy and level, bosses). Two runs that played alike give the same text;
// any difference in where things went or how the fights ended shows in it.
struct BattleDigest {
    // The lower-case hex SHA-1 of the battle's state, read now.
    static std::string Now();
};

#pragma once

struct ConfigSkill;

// Learns one level of a skill for the run: the row's values go into the skill book, the
// character plays the row at once, and an item skill (coins, experience) pays its amount into the
// run. The level-up choice and the skill box learn through it.
void StudySkill(const ConfigSkill& row);

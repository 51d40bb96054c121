#pragma once

// The group of a skill row or a learnable line: what plays it and where it is offered.
enum class BigSkillType : int {
    None = 0,
    PlayerActiveSkill = 1,   // learned active skills, played again at every run start
    PlayerPassiveSkill = 2,  // learned numbers
    EquipActiveSkill = 3,    // played by worn equipment at run start
    EquipPassiveSkill = 4,   // numbers worn equipment adds
    ItemSkill = 5,           // offered when nothing else is left
    MonsterActiveSkill = 6,
    MonsterPassiveSkill = 7,
};

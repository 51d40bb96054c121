#pragma once

// Animation states of the character and the monsters (also the skill table's StateType column).
enum class StateType : int {
    Idle = 1,
    Show = 2,
    Walk = 3,
    Hurt = 4,
    Dead = 5,
    Destroy = 6,
    Skill = 7,
    Skill2 = 8,
    Skill3 = 9,
    Skill4 = 10,
    Skill5 = 11,
    SkillMove = 12,
};

// Facings; only Left and Right pick animations.
enum class DirectionType2D : int { Left = 1, Right = 2, Down = 3, Up = 4 };

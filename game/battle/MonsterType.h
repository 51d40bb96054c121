#pragma once

// The monster table's MonsterType column.
enum class MonsterType : int { None = 0, Normal = 1, Elitist = 2, Boss = 3 };

// The wave table's EnterType column: a ring around the view's centre, an edge formation, or a
// ring around the character inside the walk rectangle.
enum class MonsterEnterType : int {
    None = 0,
    Random = 1,
    Top = 2,
    TopLeft = 3,
    TopRight = 4,
    Left = 5,
    Right = 6,
    Bottom = 7,
    BottomLeft = 8,
    BottomRight = 9,
    FixedMap = 10,
};

#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/battle/MonsterType.h"

// Where the monsters of an edge formation stand: the anchor beside the view's centre, and the
// rows, columns or diagonals of groups of five around it.
namespace MonsterFormation {

// Whether the entry type is one of the eight edge formations.
bool IsFormation(MonsterEnterType type);
// The formation's anchor for a view centred on `center`.
eng::Vec2 Anchor(MonsterEnterType type, eng::Vec2 center);
// The formation's points for `n` monsters around `anchor`, before any jitter: one point when n is
// 1 or less, else n / 5 groups of five and then the n % 5 remaining points. `out` is replaced.
void Shape(MonsterEnterType type, eng::Vec2 anchor, int n, std::vector<eng::Vec2>& out);
// Rows and columns are spread by a random jitter; the diagonals stay exact.
bool IsJittered(MonsterEnterType type);

}  // namespace MonsterFormation

/*
 * Works out where a wave stands when it comes in from an edge or corner of the view. A single
 * table gives each entry type its layout and anchor offset, and the public functions all read it,
 * so they agree about a type. Shape places whole groups of five from group 1 up, then takes the
 * leftover places from group 0. Nothing is kept between calls.
 */
#include "game/battle/MonsterFormation.h"

namespace MonsterFormation {
namespace {

enum class Kind { None, Rows, Columns, Rising, Falling };

struct Formation {
    Kind kind;
    eng::Vec2 offset;
};

// A corner gets the diagonal that crosses the way to the centre: from TopLeft at (-3, 4) the
// centre lies down and to the right, so its line rises.
Formation Of(MonsterEnterType type) {
    switch (type) {
        case MonsterEnterType::Top:
            return {Kind::Rows, {0, 4.5f}};
        case MonsterEnterType::TopLeft:
            return {Kind::Rising, {-3, 4}};
        case MonsterEnterType::TopRight:
            return {Kind::Falling, {3, 4}};
        case MonsterEnterType::Left:
            return {Kind::Columns, {-3, 0}};
        case MonsterEnterType::Right:
            return {Kind::Columns, {3, 0}};
        case MonsterEnterType::Bottom:
            return {Kind::Rows, {0, -5}};
        case MonsterEnterType::BottomLeft:
            return {Kind::Falling, {-3, -4}};
        case MonsterEnterType::BottomRight:
            return {Kind::Rising, {3, -4}};
        default:
            return {Kind::None, {}};
    }
}

// Group i (from 1) of five, as offsets from the anchor; group 0 gives the remainder's points.
void Group(Kind kind, int i, eng::Vec2 (&points)[5]) {
    // Group 2 gives a = 0.5, b = 1, c = 0.25 and, as a row, five points at y = 0.5. The remainder
    // borrows group 1's a and b, but its line stays at 0, which no full group uses.
    const float a = 0.25f * static_cast<float>(i == 0 ? 1 : i);
    const float b = 0.5f * static_cast<float>(i == 0 ? 1 : i);
    // The remainder's third point is the anchor itself; in a full group it trails one step behind.
    const float c = i == 0 ? 0.0f : 0.25f * static_cast<float>(i - 1);
    const float line = i == 0 ? 0.0f : a;
    switch (kind) {
        case Kind::Rows:
            points[0] = {-0.25f, line}, points[1] = {-0.5f, line}, points[2] = {0, line};
            points[3] = {0.25f, line}, points[4] = {0.5f, line};
            break;
        case Kind::Columns:
            points[0] = {line, -0.25f}, points[1] = {line, -0.5f}, points[2] = {line, 0};
            points[3] = {line, 0.25f}, points[4] = {line, 0.5f};
            break;
        case Kind::Rising:
            points[0] = {-a, -a}, points[1] = {-b, -b}, points[2] = {c, c};
            points[3] = {a, a}, points[4] = {b, b};
            break;
        case Kind::Falling:
            points[0] = {a, -a}, points[1] = {-a, a}, points[2] = {c, c};
            points[3] = {b, -b}, points[4] = {-b, b};
            break;
        case Kind::None:
            break;
    }
}

}  // namespace

bool IsFormation(MonsterEnterType type) {
    return Of(type).kind != Kind::None;
}

eng::Vec2 Anchor(MonsterEnterType type, eng::Vec2 center) {
    return center + Of(type).offset;
}

bool IsJittered(MonsterEnterType type) {
    const Kind kind = Of(type).kind;
    return kind == Kind::Rows || kind == Kind::Columns;
}

void Shape(MonsterEnterType type, eng::Vec2 anchor, int n, std::vector<eng::Vec2>& out) {
    out.clear();
    const Kind kind = Of(type).kind;
    if (kind == Kind::None) return;
    // A count of 0 or less also yields the anchor, so a formation type never comes out empty.
    if (n <= 1) {
        out.push_back(anchor);
        return;
    }
    eng::Vec2 points[5];
    for (int i = 1; i <= n / 5; ++i) {
        Group(kind, i, points);
        for (const eng::Vec2& p : points)
            out.push_back(anchor + p);
    }
    // For n = 7 in rows, group 1 is followed by (-0.25, 0) and (-0.5, 0): the order of points
    // inside Group decides which places a remainder fills.
    Group(kind, 0, points);
    for (int k = 0; k < n % 5; ++k)
        out.push_back(anchor + points[k]);
}

}  // namespace MonsterFormation

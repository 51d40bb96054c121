#include "engine/physics/internal/ShapeOverlap.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

// b2TestOverlap's own limit: the distance between the shapes, skins included, must be below it.
constexpr float kTouchLimit = 10.0f * b2_epsilon;
// How far from that limit a measured gap must lie for the answer to be ours (in Box2D's metres):
// a fixed part for the rounding of shapes near the origin, and a part that grows with the
// coordinates, whose floats get coarser. Far above both measures' rounding, far below any step.
constexpr float kFixedBand = 1e-3f;
constexpr float kBandPerMetre = 2e-5f;
// A margin keeps this part of the way back: as the shapes go, the coordinates and with them the
// band of the next measure may grow, by far less (twice kBandPerMetre of the way).
constexpr float kMarginShare = 0.999f;
// How near a vertex each corner of a rectangle's box must lie for the box to give its shape, as a
// part of the band: a quarter turn's cosine is float noise, not zero, and moves the corners by so
// little.
constexpr float kAxisShare = 0.01f;

// A shape in the frame it is measured in: its core outline (a point for a circle) and the skin
// around it. A polygon in its own frame is read where it is, without a copy.
struct PlacedShape {
    int count = 0;  // 1 for a circle
    const b2Vec2* vertices = nullptr;
    const b2Vec2* normals = nullptr;
    float radius = 0;
    b2Vec2 placedVertices[b2_maxPolygonVertices];
    b2Vec2 placedNormals[b2_maxPolygonVertices];

    PlacedShape() = default;
    PlacedShape(const PlacedShape&) = delete;  // the pointers may point into itself
    PlacedShape& operator=(const PlacedShape&) = delete;
};

// `relative` places the shape in the frame; null when the frame is the shape's own.
void Place(const b2Shape& shape, const b2Transform* relative, PlacedShape& placed) {
    placed.radius = shape.m_radius;
    if (shape.GetType() == b2Shape::e_circle) {
        b2Vec2 center = static_cast<const b2CircleShape&>(shape).m_p;
        placed.count = 1;
        placed.placedVertices[0] = relative ? b2Mul(*relative, center) : center;
        placed.vertices = placed.placedVertices;
        return;
    }
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    placed.count = polygon.m_count;
    if (!relative) {
        placed.vertices = polygon.m_vertices;
        placed.normals = polygon.m_normals;
        return;
    }
    for (int i = 0; i < polygon.m_count; ++i) {
        placed.placedVertices[i] = b2Mul(*relative, polygon.m_vertices[i]);
        placed.placedNormals[i] = b2Mul(relative->q, polygon.m_normals[i]);
    }
    placed.vertices = placed.placedVertices;
    placed.normals = placed.placedNormals;
}

// How far the points lie outside the polygon's faces at most: a lower bound of their distance to
// it, and not above zero only when a point lies inside (or, for a whole outline, when the two
// convex outlines intersect, none of the polygon's faces separating them). `face` is the face
// that separates most.
float Separation(const PlacedShape& polygon, const PlacedShape& points, int& face) {
    float separation = -std::numeric_limits<float>::max();
    for (int i = 0; i < polygon.count; ++i) {
        float nearest = std::numeric_limits<float>::max();
        for (int j = 0; j < points.count; ++j) {
            nearest = std::min(nearest, b2Dot(polygon.normals[i], points.vertices[j] - polygon.vertices[i]));
        }
        if (nearest > separation) {
            separation = nearest;
            face = i;
        }
    }
    return separation;
}

float PointToSegment(b2Vec2 point, b2Vec2 from, b2Vec2 to) {
    b2Vec2 along = to - from;
    float lengthSquared = b2Dot(along, along);
    float t = lengthSquared > 0 ? std::clamp(b2Dot(point - from, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return b2Distance(point, from + t * along);
}

b2Vec2 EdgeEnd(const PlacedShape& polygon, int face) {
    return polygon.vertices[face + 1 < polygon.count ? face + 1 : 0];
}

// The least distance of the points to the polygon's edges.
float DistanceToEdges(const PlacedShape& polygon, const PlacedShape& points) {
    float distance = std::numeric_limits<float>::max();
    for (int i = 0; i < polygon.count; ++i) {
        for (int j = 0; j < points.count; ++j)
            distance = std::min(distance,
                                PointToSegment(points.vertices[j], polygon.vertices[i], EdgeEnd(polygon, i)));
    }
    return distance;
}

// The distance between the two cores, or any value above `enough` when they lie further apart;
// below zero by how far one must go to part them when they overlap.
float CoreDistance(const PlacedShape& a, const PlacedShape& b, float enough) {
    if (a.count == 1 && b.count == 1) return b2Distance(a.vertices[0], b.vertices[0]);
    if (a.count == 1) return CoreDistance(b, a, enough);
    // Two convex outlines apart are parted by a face of one of them, so the larger separation
    // tells whether they meet, and bounds the distance from below. Overlapping, its depth is the
    // shortest way out: the faces of both are all the directions their difference has edges in.
    int faceA = 0, faceB = 0;
    float separation = Separation(a, b, faceA);
    if (b.count > 1) separation = std::max(separation, Separation(b, a, faceB));
    if (separation <= 0 || separation > enough) return separation;
    // A point outside lies nearest to the face that separates most, or to one of its ends: the
    // faces are ordered by their normals, and the point's direction lies between those of the
    // face's neighbours.
    if (b.count == 1) return PointToSegment(b.vertices[0], a.vertices[faceA], EdgeEnd(a, faceA));
    // Two outlines apart are nearest at a corner of one and an edge of the other.
    return std::min(DistanceToEdges(a, b), DistanceToEdges(b, a));
}

float Reach(const b2Transform& transform) {
    return std::max(std::fabs(transform.p.x), std::fabs(transform.p.y));
}

float Reach(const b2AABB& box) {
    return std::max(std::max(std::fabs(box.lowerBound.x), std::fabs(box.upperBound.x)),
                    std::max(std::fabs(box.lowerBound.y), std::fabs(box.upperBound.y)));
}

float Band(float reach) {
    return kFixedBand + kBandPerMetre * reach;
}

// How far the shapes may go in all before a gap (below zero: a depth) whose measure lies within
// `band` could reach the touching limit, as this measure or the one taken then sees it.
float MarginOf(float gap, float band) {
    return std::max(0.0f, (std::fabs(gap - kTouchLimit) - 3 * band) * kMarginShare);
}

// The answer to a measured gap (below zero: a depth), unless it lies within the band of the
// touching limit, where two measures could round to different sides.
std::optional<bool> Decide(float gap, float band, float* margin) {
    bool decided = gap < kTouchLimit - band || gap > kTouchLimit + band;
    if (margin) *margin = decided ? MarginOf(gap, band) : 0;
    if (!decided) return std::nullopt;
    return gap < kTouchLimit;
}

bool BoxesApart(const b2AABB& a, const b2AABB& b, float band) {
    return a.lowerBound.x - band > b.upperBound.x || b.lowerBound.x - band > a.upperBound.x ||
           a.lowerBound.y - band > b.upperBound.y || b.lowerBound.y - band > a.upperBound.y;
}

// The gaps between the boxes along x and along y; below zero where they overlap on that axis.
b2Vec2 AxisGaps(const b2AABB& a, const b2AABB& b) {
    return {std::max(a.lowerBound.x - b.upperBound.x, b.lowerBound.x - a.upperBound.x),
            std::max(a.lowerBound.y - b.upperBound.y, b.lowerBound.y - a.upperBound.y)};
}

// The widest gap between the boxes along an axis: the shapes in them lie at least this far apart.
float BoxGap(const b2AABB& a, const b2AABB& b) {
    b2Vec2 gaps = AxisGaps(a, b);
    return std::max(gaps.x, gaps.y);
}

// A circle's box is its centre give or take its radius, so both come back from it (to within
// float noise, which the band covers). `gap` receives a bound of the shapes' gap where the
// verdict is known: at least it when apart, at most it (below zero) in touch.
BoxVerdict CircleAgainstBox(const b2AABB& circle, const b2AABB& box, float band, float& gap) {
    b2Vec2 center = circle.GetCenter();
    float radius = 0.5f * (circle.upperBound.x - circle.lowerBound.x);
    b2Vec2 nearest = b2Clamp(center, box.lowerBound, box.upperBound);
    float reach = radius + band;
    float nearestSquared = b2DistanceSquared(center, nearest);
    if (nearestSquared > reach * reach) {
        gap = std::sqrt(nearestSquared) - radius;
        return BoxVerdict::Apart;
    }
    b2Vec2 farthest(std::max(center.x - box.lowerBound.x, box.upperBound.x - center.x),
                    std::max(center.y - box.lowerBound.y, box.upperBound.y - center.y));
    // The shape lies somewhere in its box: all of the box inside the circle holds it in touch,
    // and a point of it must go the rest of the way to the rim before they part.
    float inner = radius - band;
    if (inner > 0 && farthest.LengthSquared() < inner * inner) {
        gap = farthest.Length() - radius;
        return BoxVerdict::Touching;
    }
    return BoxVerdict::Unknown;
}

// A shape that its box gives: its core as a rectangle (a circle's centre is one of no size) and
// the skin around it.
struct BoxedCore {
    b2AABB core;
    float skin;
};

BoxedCore CoreOf(const b2AABB& box, BoxedShape shape) {
    if (shape == BoxedShape::Circle) {
        b2Vec2 center = box.GetCenter();
        return {{center, center}, 0.5f * (box.upperBound.x - box.lowerBound.x)};
    }
    b2Vec2 skin(b2_polygonRadius, b2_polygonRadius);
    return {{box.lowerBound + skin, box.upperBound - skin}, b2_polygonRadius};
}

// The distance between two rectangles along the axes; below zero where they overlap, by how far
// one must go to part them (the shorter way out along an axis), as the polygon measure finds it.
float RectangleDistance(const b2AABB& a, const b2AABB& b) {
    b2Vec2 gaps = AxisGaps(a, b);
    // Apart on both axes, a corner is nearest to a corner.
    if (gaps.x > 0 && gaps.y > 0) return gaps.Length();
    return std::max(gaps.x, gaps.y);
}

}  // namespace

BoxedShape BoxedShapeOf(const b2Shape& shape, const b2Transform& transform, const b2AABB& box) {
    if (shape.GetType() == b2Shape::e_circle) return BoxedShape::Circle;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    if (polygon.m_radius != b2_polygonRadius) return BoxedShape::Polygon;
    // The outline lies inside its box's core, as its vertices do; with each corner of the core
    // near a vertex, the outline also holds the core less that distance: the two are one shape to
    // within it.
    BoxedCore core = CoreOf(box, BoxedShape::AxisBox);
    const b2Vec2& low = core.core.lowerBound;
    const b2Vec2& high = core.core.upperBound;
    float tolerance = kAxisShare * Band(Reach(box));
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (int i = 0; i < polygon.m_count; ++i)
        vertices[i] = b2Mul(transform, polygon.m_vertices[i]);
    for (b2Vec2 corner : {low, b2Vec2(high.x, low.y), high, b2Vec2(low.x, high.y)}) {
        bool near = std::any_of(vertices, vertices + polygon.m_count, [&](b2Vec2 vertex) {
            return std::fabs(vertex.x - corner.x) <= tolerance && std::fabs(vertex.y - corner.y) <= tolerance;
        });
        if (!near) return BoxedShape::Polygon;
    }
    return BoxedShape::AxisBox;
}

BoxVerdict JudgeByBoxes(const b2AABB& a, BoxedShape shapeA, const b2AABB& b, BoxedShape shapeB,
                        float* margin) {
    float band = Band(std::max(Reach(a), Reach(b)));
    if (shapeA != BoxedShape::Polygon && shapeB != BoxedShape::Polygon) {
        // Both shapes are known from their boxes: measured as MeasureOverlap would, in full.
        BoxedCore coreA = CoreOf(a, shapeA), coreB = CoreOf(b, shapeB);
        float gap = RectangleDistance(coreA.core, coreB.core) - coreA.skin - coreB.skin;
        std::optional<bool> touching = Decide(gap, band, margin);
        if (!touching) return BoxVerdict::Unknown;
        return *touching ? BoxVerdict::Touching : BoxVerdict::Apart;
    }
    if (BoxesApart(a, b, band)) {
        if (margin) *margin = MarginOf(BoxGap(a, b), band);
        return BoxVerdict::Apart;
    }
    float gap = 0;
    bool circleA = shapeA == BoxedShape::Circle, circleB = shapeB == BoxedShape::Circle;
    BoxVerdict verdict = circleA ? CircleAgainstBox(a, b, band, gap) : BoxVerdict::Unknown;
    if (verdict == BoxVerdict::Unknown && circleB) verdict = CircleAgainstBox(b, a, band, gap);
    if (margin) *margin = verdict == BoxVerdict::Unknown ? 0 : MarginOf(gap, band);
    return verdict;
}

std::optional<bool> MeasureOverlap(const b2Shape& a, const b2Transform& transformA, const b2Shape& b,
                                   const b2Transform& transformB, float* margin) {
    // Measured in A's frame, or in B's when only B is a polygon: that polygon's outline is read
    // as it is, and only the other shape is placed.
    bool inA = a.GetType() != b2Shape::e_circle || b.GetType() == b2Shape::e_circle;
    b2Transform relative = inA ? b2MulT(transformA, transformB) : b2MulT(transformB, transformA);
    PlacedShape placedA, placedB;
    Place(a, inA ? nullptr : &relative, placedA);
    Place(b, inA ? &relative : nullptr, placedB);
    // The shapes lie near their bodies, so the bodies' places tell how coarse the floats are.
    float band = Band(std::max(Reach(transformA), Reach(transformB)));
    float skins = placedA.radius + placedB.radius;
    float gap = CoreDistance(placedA, placedB, skins + kTouchLimit + band) - skins;
    return Decide(gap, band, margin);
}

bool ShapesOverlap(const b2Shape& a, const b2Transform& transformA, const b2Shape& b,
                   const b2Transform& transformB, float* margin) {
    std::optional<bool> measured = MeasureOverlap(a, transformA, b, transformB, margin);
    return measured ? *measured : b2TestOverlap(&a, 0, &b, 0, transformA, transformB);
}

}  // namespace eng

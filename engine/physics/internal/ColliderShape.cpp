/*
 * Turns a collider's world placement into a Box2D shape in its body's frame. FrameInBody takes the
 * body's position and rotation out of the collider's transform, and SetColliderShape runs the
 * offset and size through that frame to fill a box or a circle. Frames stay in world units; metres
 * come in as the shape is built.
 */
#include "engine/physics/internal/ColliderShape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/internal/Box2DUnits.h"

namespace eng {

namespace {
// Below this (in Box2D's metres) a half extent is degenerate: Box2D welds closer vertices.
constexpr float kMinHalfExtent = 0.005f;
constexpr float kFrameTolerance = 1e-5f;
}  // namespace

b2Transform BodyTransform(const BodyLink& body) {
    b2Transform transform;
    transform.p = ToB2(body.position);
    transform.q.s = body.sin;
    transform.q.c = body.cos;
    return transform;
}

// Subtracts the body's position, then turns by the inverse rotation. With the body at (2, 0)
// turned 90 degrees (cos 0, sin 1), a collider at (2, 3) gets the origin (3, 0).
Affine2D FrameInBody(const BodyLink& body, const Affine2D& w) {
    float c = body.cos, s = body.sin;
    auto unrotate = [c, s](float x, float y) { return Vec2{c * x + s * y, -s * x + c * y}; };
    Vec2 axisX = unrotate(w.a, w.b);
    Vec2 axisY = unrotate(w.c, w.d);
    Vec2 origin = unrotate(w.tx - body.position.x, w.ty - body.position.y);
    return {axisX.x, axisX.y, axisY.x, axisY.y, origin.x, origin.y};
}

bool SameFrame(const Affine2D& a, const Affine2D& b) {
    auto near = [](float x, float y) { return std::fabs(x - y) <= kFrameTolerance; };
    return near(a.a, b.a) && near(a.b, b.b) && near(a.c, b.c) && near(a.d, b.d) && near(a.tx, b.tx) &&
           near(a.ty, b.ty);
}

void SetBoxShape(b2PolygonShape& shape, Vec2 center, Vec2 halfAxisX, Vec2 halfAxisY) {
    halfAxisX *= kMetersPerUnit;
    halfAxisY *= kMetersPerUnit;
    float lengthX = halfAxisX.Length(), lengthY = halfAxisY.Length();
    // The skin comes off in metres: a half axis of 1 unit is 0.5, less Box2D's usual 0.01, so
    // 0.49.
    float hx = std::max(lengthX - b2_polygonRadius, kMinHalfExtent);
    float hy = std::max(lengthY - b2_polygonRadius, kMinHalfExtent);
    float cross = halfAxisX.x * halfAxisY.y - halfAxisX.y * halfAxisY.x;
    bool square = std::fabs(Vec2::Dot(halfAxisX, halfAxisY)) <= 1e-4f * lengthX * lengthY;
    // Very short or nearly parallel axes would give Set corners that it welds together, so they
    // become a plain box turned to the X axis, as right-angled ones do.
    if (square || lengthX < kMinHalfExtent || lengthY < kMinHalfExtent ||
        std::fabs(cross) < kMinHalfExtent * kMinHalfExtent) {
        float angle = lengthX > 0 ? std::atan2(halfAxisX.y, halfAxisX.x) : 0.0f;
        shape.SetAsBox(hx, hy, ToB2(center), angle);
        return;
    }
    b2Vec2 c = ToB2(center);
    b2Vec2 u = b2Vec2(halfAxisX.x, halfAxisX.y);
    // Neither length can be zero here: the branch above has returned for those.
    u *= hx / lengthX;
    b2Vec2 v = b2Vec2(halfAxisY.x, halfAxisY.y);
    v *= hy / lengthY;
    b2Vec2 corners[4] = {c + u + v, c - u + v, c - u - v, c + u - v};
    shape.Set(corners, 4);
}

void SetColliderShape(const Collider2D& collider, const Affine2D& frame, b2Shape& shape) {
    Vec2 center = frame.Apply(collider.offset());
    if (collider.shape() == Collider2D::Shape::Box) {
        Vec2 half = static_cast<const BoxCollider2D&>(collider).size() * 0.5f;
        SetBoxShape(static_cast<b2PolygonShape&>(shape), center, frame.ApplyVector({half.x, 0}),
                    frame.ApplyVector({0, half.y}));
        return;
    }
    // A circle stays round: it takes the larger of the two scales.
    float scale = std::max(Vec2{frame.a, frame.b}.Length(), Vec2{frame.c, frame.d}.Length());
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_p = ToB2(center);
    // A radius of 1 under scales 2 and 1 gives 1 * 2 * 0.5 = 1 metre; a negative radius counts as
    // positive.
    circle.m_radius =
        std::fabs(static_cast<const CircleCollider2D&>(collider).radius()) * scale * kMetersPerUnit;
}

}  // namespace eng

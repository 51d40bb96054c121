/*
 * Forwards static calls to the current application's PhysicsWorld; without one, queries come back
 * empty and settings calls change nothing. Both queries build a Box2D shape already placed in
 * world space and share one helper, which narrows the candidates by bounding box and then tests
 * the exact shapes.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <cmath>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Box2DUnits.h"
#include "engine/physics/internal/Box2DWorld.h"
#include "engine/physics/internal/ColliderShape.h"
#include "engine/physics/internal/ShapeOverlap.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/system/Log.h"

namespace eng {

namespace {

std::vector<Collider2D*> Overlap(const b2Shape& shape, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return {};
    // Brings moved, new or reshaped colliders up to date first; otherwise the query would see them
    // where the last sync left them.
    world->Sync();
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    const LayeredBroadPhase& broadPhase = world->box2d().broadPhase;
    std::vector<Collider2D*> found;
    broadPhase.Query(box, layerMask, [&](int id) {
        const ShapeProxy& proxy = broadPhase[id];
        // The broad phase compares boxes only, so a circle's empty corners could still match; this
        // test drops such candidates.
        if (ShapesOverlap(shape, identity, proxy.shape(), proxy.transform)) {
            found.push_back(proxy.collider);
        }
    });
    return found;
}

}  // namespace

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!LayerMatrix::InRange(layerA) || !LayerMatrix::InRange(layerB)) {
        Log::Warning("IgnoreLayerCollision: layers are 0..31, not " + std::to_string(layerA) + " and " +
                     std::to_string(layerB));
        return;
    }
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // A layer out of range meets everything, so this returns false for it.
    return world && !world->layers().Collides(layerA, layerB);
}

bool Physics2D::LoadSettings(std::string_view resourcePath) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return false;
    auto asset = Resources::Load<JsonAsset>(resourcePath);
    if (!asset) {
        Log::Error("physics settings not found: " + std::string(resourcePath));
        return false;
    }
    LayerMatrix layers;
    if (!layers.Load(asset->json(), resourcePath)) return false;
    // The loaded matrix starts with every pair meeting and replaces the world's whole matrix, so
    // pairs ignored earlier meet again unless the file lists them.
    world->SetLayers(layers);
    return true;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::fabs(radius) * kMetersPerUnit;
    return Overlap(circle, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask) {
    float rad = angle * kDeg2Rad;
    Vec2 axis{std::cos(rad), std::sin(rad)};
    b2PolygonShape box;
    // The box is given by its center and two half-edge vectors: size (4, 2) at 90 degrees gives
    // about (0, 2) and (-1, 0).
    SetBoxShape(box, center, axis * (size.x * 0.5f), Vec2{-axis.y, axis.x} * (size.y * 0.5f));
    return Overlap(box, layerMask);
}

}  // namespace eng

#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Transform.h"
#include "engine/physics/BodyLink.h"

class b2PolygonShape;
class b2CircleShape;
class b2Shape;

namespace eng {

class Collider2D;

// The body's frame as Box2D places shapes: where the link last put it.
b2Transform BodyTransform(const BodyLink& body);
// Where a collider sits in its body's frame: the body follows position and rotation only, so
// scale (and whatever a child adds) ends up in the shape.
Affine2D FrameInBody(const BodyLink& body, const Affine2D& colliderToWorld);
// Equal up to float noise, which transforms recomputed through a parent chain pick up.
bool SameFrame(const Affine2D& a, const Affine2D& b);

// A box from its centre and two half axes (a parallelogram under shear). Box2D rounds
// polygons by a small skin; it is taken off here so the outline is the one asked for.
void SetBoxShape(b2PolygonShape& shape, Vec2 center, Vec2 halfAxisX, Vec2 halfAxisY);
// Writes the collider's shape placed by `frame` into `shape`, which has the collider's kind
// (a polygon for a box, a circle for a circle).
void SetColliderShape(const Collider2D& collider, const Affine2D& frame, b2Shape& shape);

}  // namespace eng

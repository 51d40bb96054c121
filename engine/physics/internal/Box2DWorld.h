#pragma once

#include <box2d/b2_world.h>

#include "engine/physics/internal/ContactDispatcher.h"
#include "engine/physics/internal/ContactFilter.h"
#include "engine/physics/internal/LayeredBroadPhase.h"
#include "engine/physics/internal/TriggerContacts.h"

namespace eng {

class LayerMatrix;

// The Box2D side of a PhysicsWorld. Every collider's shape is in the layered broad phase, which
// finds the trigger contacts and answers the queries; only solid colliders also have a fixture in
// Box2D's world, whose contacts the solver needs, filtered by the layer matrix. The listener
// buffers both kinds.
struct Box2DWorld {
    explicit Box2DWorld(const LayerMatrix& layers)
        : filter(layers), triggers(broadPhase, dispatcher), world(b2Vec2(0, 0)) {
        // Bodies that code moves would otherwise fall asleep and miss their contacts.
        world.SetAllowSleeping(false);
        world.SetContactListener(&dispatcher);
        world.SetContactFilter(&filter);
    }
    ~Box2DWorld() { world.SetContactListener(nullptr); }
    Box2DWorld(const Box2DWorld&) = delete;
    Box2DWorld& operator=(const Box2DWorld&) = delete;

    ContactDispatcher dispatcher;
    ContactFilter filter;
    LayeredBroadPhase broadPhase;
    TriggerContacts triggers;
    b2World world;
};

}  // namespace eng

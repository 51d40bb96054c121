#pragma once

#include <box2d/b2_world.h>

#include "engine/physics/internal/ContactDispatcher.h"
#include "engine/physics/internal/ContactFilter.h"

namespace eng {

class LayerMatrix;

// The Box2D side of a PhysicsWorld: Box2D's world with the listener that buffers its contacts
// and the filter that decides which pairs get one.
struct Box2DWorld {
    explicit Box2DWorld(const LayerMatrix& layers) : filter(layers), world(b2Vec2(0, 0)) {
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
    b2World world;
};

}  // namespace eng

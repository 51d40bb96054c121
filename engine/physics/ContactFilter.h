#pragma once

#include <box2d/b2_world_callbacks.h>

namespace eng {

class LayerMatrix;

// Decides which fixture pairs get a Box2D contact at all: the layer matrix, and solid pairs
// only where one side is a dynamic body (a kinematic or static body meets solids only through
// triggers). Box2D itself already drops pairs where neither body is simulated.
class ContactFilter final : public b2ContactFilter {
  public:
    explicit ContactFilter(const LayerMatrix& layers) : layers_(&layers) {}
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

  private:
    const LayerMatrix* layers_;
};

}  // namespace eng

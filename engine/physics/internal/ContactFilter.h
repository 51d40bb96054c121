#pragma once

#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

namespace eng {

class LayerMatrix;

// Decides which fixture pairs get a Box2D contact at all. Its fixtures are all solid (triggers
// stay out of Box2D's world): the layer matrix, and only where one side is a dynamic body (a
// kinematic or static body meets solids only through triggers). Box2D itself already drops pairs
// where neither body is simulated.
class ContactFilter final : public b2ContactFilter {
  public:
    explicit ContactFilter(const LayerMatrix& layers) : layers_(&layers) {}
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    // What the decision needs, kept in the fixture's own filter data so that it reads nothing
    // else (Box2D's category and group meanings are not used).
    static b2Filter FilterFor(int layer, bool onDynamicBody);

  private:
    const LayerMatrix* layers_;
};

}  // namespace eng

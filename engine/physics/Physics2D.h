#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;

// Queries and settings of the current application's 2D physics. Queries see every enabled
// collider on an active object, triggers included, where code has put it up to now.
class Physics2D {
  public:
    static constexpr int kAllLayers = -1;

    // Pairs of layers that ignore each other get no contacts; contacts they have end.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Loads the layer matrix from a JSON resource (format in engine/physics/README.md).
    static bool LoadSettings(std::string_view resourcePath);

    // layerMask: bit n for layer n.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers);
    // angle in degrees.
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  int layerMask = kAllLayers);
};

}  // namespace eng

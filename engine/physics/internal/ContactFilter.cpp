/*
 * Packs a collider's layer and dynamic-body flag into its fixture's filter data, so a pair is
 * settled from those two records and the layer matrix.
 */
#include "engine/physics/internal/ContactFilter.h"

#include "engine/physics/LayerMatrix.h"

namespace eng {

namespace {
constexpr uint16 kOnDynamicBody = 0x2;
constexpr int16 kOutOfRangeLayer = -1;  // meets every layer, as LayerMatrix says
}  // namespace

b2Filter ContactFilter::FilterFor(int layer, bool onDynamicBody) {
    b2Filter filter;
    // A plain cast could wrap onto a real layer: 65536 would become 0.
    filter.groupIndex = LayerMatrix::InRange(layer) ? static_cast<int16>(layer) : kOutOfRangeLayer;
    filter.categoryBits = onDynamicBody ? kOnDynamicBody : 0;
    filter.maskBits = 0;
    return filter;
}

bool ContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const b2Filter& a = fixtureA->GetFilterData();
    const b2Filter& b = fixtureB->GetFilterData();
    if (!layers_->Collides(a.groupIndex, b.groupIndex)) return false;
    return ((a.categoryBits | b.categoryBits) & kOnDynamicBody) != 0;
}

}  // namespace eng

/*
 * Keeps the matrix symmetric by writing each pair into both layers' rows, and builds one from JSON
 * settings. Loading fills a separate matrix through the same setter and replaces this one only
 * after the whole list has passed.
 */
#include "engine/physics/LayerMatrix.h"

#include <string>

#include "engine/system/Log.h"

namespace eng {

bool LayerMatrix::SetCollides(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b)) return false;
    auto set = [collide](std::uint32_t& row, int bit) {
        if (collide) {
            row |= 1u << bit;
        } else {
            // Clearing pair 8, 9 drops bit 9 from row 8 and bit 8 from row 9, so Collides gives
            // the same answer in either order.
            row &= ~(1u << bit);
        }
    };
    set(rows_[static_cast<std::size_t>(a)], b);
    set(rows_[static_cast<std::size_t>(b)], a);
    return true;
}

bool LayerMatrix::Load(const nlohmann::json& settings, std::string_view source) {
    auto fail = [source](const char* why) {
        Log::Error("physics settings " + std::string(source) + ": " + why);
        return false;
    };
    if (!settings.is_object()) return fail("not an object");
    LayerMatrix loaded;
    auto it = settings.find("ignoreLayerCollisions");
    if (it != settings.end()) {
        if (!it->is_array()) return fail("ignoreLayerCollisions is not a list");
        for (const auto& pair : *it) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
                !pair[1].is_number_integer()) {
                return fail("each ignored pair is two layer numbers");
            }
            // Read as 64 bits so the range is checked before narrowing: 4294967296 cast to int
            // first could pass as layer 0.
            auto a = pair[0].get<std::int64_t>(), b = pair[1].get<std::int64_t>();
            if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount)
                return fail("a layer is outside 0..31");
            loaded.SetCollides(static_cast<int>(a), static_cast<int>(b), false);
        }
    }
    *this = loaded;
    return true;
}

}  // namespace eng

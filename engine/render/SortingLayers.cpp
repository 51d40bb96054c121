/*
 * Holds the process-wide ordered list of sorting layer names and turns a name into its position.
 * Set replaces the list and raises the generation, which tells holders of an index to call IndexOf
 * again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/system/Log.h"

namespace eng {
namespace {

struct LayerState {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> reportedUnknown;
    unsigned generation = 0;
};

LayerState& State() {
    static LayerState state;
    return state;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // Keeps index 0 valid, the last resort of IndexOf.
    if (names.empty()) names.push_back("Default");
    State().names = std::move(names);
    // A name the new list also lacks is warned about afresh.
    State().reportedUnknown.clear();
    ++State().generation;
}

const std::vector<std::string>& SortingLayers::names() {
    return State().names;
}

unsigned SortingLayers::generation() {
    return State().generation;
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = State().names;
    if (auto it = std::find(names.begin(), names.end(), name); it != names.end())
        return static_cast<int>(it - names.begin());
    if (State().reportedUnknown.insert(std::string(name)).second)
        Log::Warning("Unknown sorting layer " + std::string(name) + ", drawn as Default");
    // With Back, Default, Front, an unknown name gives 1.
    auto fallback = std::find(names.begin(), names.end(), "Default");
    return fallback != names.end() ? static_cast<int>(fallback - names.begin()) : 0;
}

}  // namespace eng

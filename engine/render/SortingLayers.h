#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The ordered sorting layers of the project: sprites on a later layer draw over earlier ones,
// whatever their order within the layer. Only "Default" exists until the game sets its list.
class SortingLayers {
  public:
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    // Position of the layer in the list; an unknown name is logged once and counts as "Default"
    // (or the first layer when the list has no "Default").
    static int IndexOf(std::string_view name);
    // Grows with every Set, so users of IndexOf know when to look again.
    static unsigned generation();
};

}  // namespace eng

#pragma once

#include <cstdint>

namespace eng {
class Application;
}

// The level played on the main scene by the autoplay, from the profile in the data folder, to its
// settlement. Prints the run's JSON line on stdout and gives 0; a level that does not settle
// within its time and a margin, or cannot start, is reported on stderr and gives 3.
int RunAutoplay(eng::Application& app, int level, std::uint32_t seed);

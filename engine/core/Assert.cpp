#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace eng::detail {

void AssertFailed(const char* condition, const char* file, int line) {
    // Straight to stderr: the state that broke may be the one the log would go through.
    std::fprintf(stderr, "engine invariant broken: %s (%s:%d)\n", condition, file, line);
    std::abort();
}

}  // namespace eng::detail

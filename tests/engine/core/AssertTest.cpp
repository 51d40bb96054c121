#include <gtest/gtest.h>

#include "engine/core/Assert.h"

#ifndef NDEBUG
// The sanitizer build must stop at a broken invariant, saying which one and where.
TEST(EngAssertDeathTest, ABrokenInvariantStopsTheDebugBuild) {
    int index = 3, size = 2;
    EXPECT_DEATH(ENG_ASSERT(index < size),
                 "engine invariant broken: index < size \\(.*AssertTest.cpp:[0-9]+\\)");
    ENG_ASSERT(size < index);  // a sound one goes by
}
#endif

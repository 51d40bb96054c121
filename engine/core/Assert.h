#pragma once

// Checks an invariant that the engine's bookkeeping relies on (a list position, a count). In the
// debug build a broken one is reported with where it broke and stops the program at once, before
// the bad index reaches memory; in release it costs nothing.
#ifndef NDEBUG
#define ENG_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::eng::detail::AssertFailed(#condition, __FILE__, __LINE__))
#else
// sizeof keeps the names in the condition used, and evaluates nothing.
#define ENG_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#endif

namespace eng::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* file, int line);
}  // namespace eng::detail

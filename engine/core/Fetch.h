#pragma once

#include <cstddef>

namespace eng {

// Starts bringing every cache line of `value` in, for walks that know a few turns ahead what they
// read next: an object longer than a line, wherever it starts, lies across each of these.
template <class T>
void FetchWhole(const T& value) {
    constexpr std::size_t kLine = 64;
    const char* start = reinterpret_cast<const char*>(&value);
    for (std::size_t offset = 0; offset < sizeof(T); offset += kLine)
        __builtin_prefetch(start + offset);
    __builtin_prefetch(start + sizeof(T) - 1);
}

}  // namespace eng

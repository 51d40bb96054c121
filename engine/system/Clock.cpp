/*
 * Converts between UTC instants and local wall time using the offset a Clock reports, and derives
 * local day numbers and midnights from that. Current gives the installed override, or else the
 * system clock, which asks the C library for the zone's offset.
 */
#include "engine/system/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace eng {
namespace {

Clock*& CurrentOverride() {
    static Clock* clock = nullptr;
    return clock;
}

// Division rounding down, where C++ rounds toward zero: -1 / 86400 would give day 0, but one
// second before the epoch belongs to day -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

std::int64_t Clock::ToLocalSeconds(std::int64_t utcSeconds) const {
    return utcSeconds + UtcOffsetSecondsAt(utcSeconds);
}

std::int64_t Clock::LocalToUtc(std::int64_t localSeconds) const {
    // The offset in force at the answer is not known before the answer; two rounds settle it
    // everywhere except inside a daylight-saving gap, where the candidates straddle the jump.
    const std::int64_t first = localSeconds - UtcOffsetSecondsAt(localSeconds);
    const std::int64_t second = localSeconds - UtcOffsetSecondsAt(first);
    if (ToLocalSeconds(second) == localSeconds) return second;
    if (ToLocalSeconds(first) == localSeconds) return first;
    // Example with the offset going from 3600 to 7200 at UTC 3600: local 9000 (02:30) gives first
    // 1800 and second 5400. Neither maps back to 9000, and the larger, 5400, shows as 12600
    // (03:30).
    return std::max(first, second);
}

std::int64_t Clock::LocalDayNumber(std::int64_t utcSeconds) const {
    return FloorDiv(ToLocalSeconds(utcSeconds), kSecondsPerDay);
}

std::int64_t Clock::LocalMidnightUtc(std::int64_t utcSeconds) const {
    return LocalToUtc(LocalDayNumber(utcSeconds) * kSecondsPerDay);
}

Clock& Clock::Current() {
    static SystemClock system;
    Clock* c = CurrentOverride();
    return c ? *c : system;
}

void Clock::SetCurrent(Clock* c) {
    CurrentOverride() = c;
}

std::int64_t SystemClock::UtcNowSeconds() const {
    using namespace std::chrono;
    return floor<seconds>(system_clock::now()).time_since_epoch().count();
}

std::int32_t SystemClock::UtcOffsetSecondsAt(std::int64_t utcSeconds) const {
    return OffsetFromCLibrary(utcSeconds);
}

std::int32_t SystemClock::OffsetFromCLibrary(std::int64_t utcSeconds) {
    const auto t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // A time the library cannot convert is treated as UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

}  // namespace eng

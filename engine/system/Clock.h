#pragma once

#include <cstdint>

namespace eng {

// Wall-clock time for the few things that depend on the calendar (daily resets, energy refill).
// Frame time is eng::Time; nothing else in the engine reads the wall clock. Tests install a
// FakeClock with SetCurrent so that the day and the time zone are theirs to choose.
class Clock {
  public:
    static constexpr std::int64_t kSecondsPerDay = 86400;

    virtual ~Clock() = default;

    // Whole Unix seconds, UTC.
    virtual std::int64_t UtcNowSeconds() const = 0;
    // The local zone's offset from UTC at that instant, daylight saving included.
    virtual std::int32_t UtcOffsetSecondsAt(std::int64_t utcSeconds) const = 0;

    // Local wall-clock time of an instant, counted in seconds as if the local calendar were UTC.
    std::int64_t ToLocalSeconds(std::int64_t utcSeconds) const;
    // The instant at which the local wall clock shows localSeconds. A wall time skipped by a
    // daylight-saving jump is read with the offset from before the jump, as mktime does (02:30 in
    // a gap from 02:00 to 03:00 gives the instant shown as 03:30).
    std::int64_t LocalToUtc(std::int64_t localSeconds) const;
    // The instant at which the local day containing utcSeconds began.
    std::int64_t LocalMidnightUtc(std::int64_t utcSeconds) const;
    // Days since 1970-01-01 on the local calendar.
    std::int64_t LocalDayNumber(std::int64_t utcSeconds) const;

    static Clock& Current();
    // Borrows c until it is replaced; null goes back to the system clock.
    static void SetCurrent(Clock* c);
};

// The machine's clock and the time zone the OS is configured with.
class SystemClock final : public Clock {
  public:
    std::int64_t UtcNowSeconds() const override;
    std::int32_t UtcOffsetSecondsAt(std::int64_t utcSeconds) const override;

    // The C library's offset for the zone in TZ (or the system's zone when TZ is unset).
    static std::int32_t OffsetFromCLibrary(std::int64_t utcSeconds);
};

}  // namespace eng

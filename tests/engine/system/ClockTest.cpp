/*
 * Checks conversions between UTC and local time on a clock the tests control, and how such a clock
 * stands in for the system one. The cases sit on the exact second of Berlin's two 2026 clock
 * changes, where a day has 23 or 25 hours, and on fixed offsets that move the local date. The last
 * tests cover installing and uninstalling the fake, and a named zone that must not disturb the
 * process's own.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/system/Clock.h"
#include "engine/system/FakeClock.h"
#include "tests/engine/system/SystemTestSupport.h"

namespace {

using eng::Clock;
using eng::FakeClock;

constexpr std::int64_t kHour = 3600;

// Berlin, 2026: clocks go forward at 01:00 UTC on 29 March and back at 01:00 UTC on 25 October.
constexpr std::int64_t kSpringJump = 1774746000;  // 2026-03-29 01:00 UTC
constexpr std::int64_t kAutumnJump = 1792890000;  // 2026-10-25 01:00 UTC

TEST(FakeClock, NamedZoneFollowsDaylightSaving) {
    FakeClock clock;
    ASSERT_TRUE(clock.SetTimeZone("Europe/Berlin"));
    EXPECT_EQ(clock.UtcOffsetSecondsAt(kSpringJump - 1), 1 * kHour);
    EXPECT_EQ(clock.UtcOffsetSecondsAt(kSpringJump), 2 * kHour);
    EXPECT_EQ(clock.UtcOffsetSecondsAt(kAutumnJump - 1), 2 * kHour);
    EXPECT_EQ(clock.UtcOffsetSecondsAt(kAutumnJump), 1 * kHour);
}

TEST(FakeClock, LocalMidnightsAroundDaylightSavingChanges) {
    FakeClock clock;
    ASSERT_TRUE(clock.SetTimeZone("Europe/Berlin"));
    // The short day starts at 23:00 UTC (midnight in winter time), the next one at 22:00 UTC.
    const std::int64_t shortDayStart = 1774738800;  // 2026-03-28 23:00 UTC
    // The argument is 12:00 UTC, already in summer time, yet its midnight lies before the jump.
    // The offset must be the one valid at midnight: using +2 h would give 22:00 UTC instead of
    // 23:00.
    EXPECT_EQ(clock.LocalMidnightUtc(kSpringJump + 11 * kHour), shortDayStart);
    EXPECT_EQ(clock.LocalMidnightUtc(shortDayStart), shortDayStart);
    EXPECT_EQ(clock.LocalMidnightUtc(shortDayStart - 1), shortDayStart - 24 * kHour);
    // Only 23 hours later the next day begins, so adding 24 hours to a midnight does not give the
    // next one here.
    EXPECT_EQ(clock.LocalMidnightUtc(shortDayStart + 23 * kHour), shortDayStart + 23 * kHour);
    EXPECT_EQ(clock.LocalDayNumber(shortDayStart + 23 * kHour), clock.LocalDayNumber(shortDayStart) + 1);
    // The long day: 22:00 UTC to 23:00 UTC the next evening.
    const std::int64_t longDayStart = 1792879200;  // 2026-10-24 22:00 UTC
    // 24 hours in, the local time is 23:00 on the same day, because one hour was repeated; the new
    // day starts at 25.
    EXPECT_EQ(clock.LocalMidnightUtc(longDayStart + 24 * kHour), longDayStart);
    EXPECT_EQ(clock.LocalMidnightUtc(longDayStart + 25 * kHour), longDayStart + 25 * kHour);
}

TEST(FakeClock, WallTimeInsideTheSpringGapReadsWithTheWinterOffset) {
    FakeClock clock;
    ASSERT_TRUE(clock.SetTimeZone("Europe/Berlin"));
    // A wall time is held as if its digits were UTC: 01:00 UTC plus 1 h 30 min reads 02:30. Taking
    // off the winter hour gives 01:30 UTC.
    const std::int64_t localHalfPastTwo = kSpringJump + 1 * kHour + 1800;  // 02:30, never shown
    EXPECT_EQ(clock.LocalToUtc(localHalfPastTwo), kSpringJump + 1800);
}

TEST(FakeClock, FixedOffsetMovesTheLocalDay) {
    FakeClock clock(1774785600);  // 2026-03-29 12:00 UTC
    clock.SetUtcOffset(-10 * kHour);
    // 12:00 UTC is 02:00 local at -10 h, so midnight was two hours earlier, at 10:00 UTC.
    EXPECT_EQ(clock.LocalMidnightUtc(clock.UtcNowSeconds()), 1774785600 - 12 * kHour + 10 * kHour);
    clock.SetUtcOffset(13 * kHour);
    clock.Advance(12 * kHour);  // 2026-03-30 00:00 UTC is 13:00 local on the 30th
    EXPECT_EQ(clock.LocalMidnightUtc(clock.UtcNowSeconds()), 1774785600 + 12 * kHour - 13 * kHour);
}

TEST(FakeClock, UnknownZoneIsRefusedAndKeepsThePreviousOne) {
    FakeClock clock;
    clock.SetUtcOffset(2 * kHour);
    EXPECT_FALSE(clock.SetTimeZone("Nowhere/Atlantis"));
    EXPECT_FALSE(clock.SetTimeZone("../../etc/passwd"));
    EXPECT_EQ(clock.UtcOffsetSecondsAt(0), 2 * kHour);
}

TEST(Clock, CurrentIsTheInstalledFakeUntilItGoes) {
    {
        FakeClock fake(42);
        Clock::SetCurrent(&fake);
        EXPECT_EQ(Clock::Current().UtcNowSeconds(), 42);
    }
    // The fake uninstalled itself; the system clock is back.
    EXPECT_NEAR(static_cast<double>(Clock::Current().UtcNowSeconds()),
                static_cast<double>(std::time(nullptr)), 5.0);
}

TEST(Clock, NamedZoneLeavesTheSystemZoneAlone) {
    eng::test::ScopedEnv tz("TZ", "America/New_York");
    // The C library picks up the changed TZ only when told to.
    tzset();
    eng::SystemClock system;
    ASSERT_EQ(system.UtcOffsetSecondsAt(kSpringJump), -4 * kHour);
    FakeClock fake;
    ASSERT_TRUE(fake.SetTimeZone("Asia/Kolkata"));
    EXPECT_EQ(fake.UtcOffsetSecondsAt(kSpringJump), 5 * kHour + 1800);
    EXPECT_EQ(system.UtcOffsetSecondsAt(kSpringJump), -4 * kHour);
}

}  // namespace

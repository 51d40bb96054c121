/*
 * Checks the date helpers against a fake clock that the fixture installs as the current one. Tests
 * choose an offset or time zone first and then move the clock, because the same instant falls on
 * different local dates. Dates are handled as the Unix second at which the local day begins.
 */
#include "game/foundation/util/TimeUtil.h"

#include <gtest/gtest.h>

#include "engine/system/FakeClock.h"

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

class TimeUtilTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::Clock::SetCurrent(&clock); }
    // The clock is a member of the fixture, so the global pointer is cleared before the object
    // behind it is destroyed.
    void TearDown() override { eng::Clock::SetCurrent(nullptr); }

    eng::FakeClock clock;
};

TEST_F(TimeUtilTest, TodayChangesExactlyAtLocalMidnight) {
    clock.SetUtcOffset(5 * kHour + 30 * 60);  // 2026-12-27 00:00 local is 2026-12-26 18:30 UTC
    // 1798329600 is midnight of that date in UTC; taking off 19800 seconds gives 1798309800, when
    // the local day begins.
    const std::int64_t midnight = 1798329600 - 5 * kHour - 30 * 60;
    clock.SetNow(midnight - 1);
    EXPECT_EQ(TimeUtil::SystemDate(), midnight - kDay);
    clock.SetNow(midnight);
    EXPECT_EQ(TimeUtil::SystemDate(), midnight);
    EXPECT_EQ(TimeUtil::ToUnixTimeByToday(), midnight);
    EXPECT_EQ(TimeUtil::SystemNow(), midnight);
    clock.Advance(kDay - 1);
    EXPECT_EQ(TimeUtil::SystemDate(), midnight);
}

TEST_F(TimeUtilTest, NextDayNeedsMoreThan86399Seconds) {
    clock.SetUtcOffset(-3 * kHour);
    // This is 18:00 UTC and 15:00 local, so the stored midnight is 15 hours earlier, 1798254000.
    // The check then counts elapsed seconds: 86399 is not enough, 86400 is.
    clock.SetNow(1798308000);
    const std::int64_t stored = TimeUtil::SystemDate();
    clock.SetNow(stored + 86399);
    EXPECT_FALSE(TimeUtil::IsNextDay(stored));
    clock.SetNow(stored + 86400);
    EXPECT_TRUE(TimeUtil::IsNextDay(stored));
}

// A daily reset stored at a local midnight comes due 24 hours later, so an hour after the next
// midnight on the short spring day and an hour before it on the long autumn day.
TEST_F(TimeUtilTest, DaylightSavingShiftsTheDailyResetByAnHour) {
    ASSERT_TRUE(clock.SetTimeZone("Europe/Berlin"));
    const struct {
        std::int64_t storedMidnight;  // UTC
        std::int64_t nextMidnight;    // UTC
    } cases[] = {
        {1774738800, 1774738800 + 23 * kHour},  // 2026-03-29, 23 hours long
        {1792879200, 1792879200 + 25 * kHour},  // 2026-10-25, 25 hours long
    };
    for (const auto& c : cases) {
        // Twelve hours on, the offset has already changed, yet the date must still lead back to
        // the midnight before the change.
        clock.SetNow(c.storedMidnight + 12 * kHour);
        ASSERT_EQ(TimeUtil::SystemDate(), c.storedMidnight);
        clock.SetNow(c.nextMidnight);
        EXPECT_EQ(TimeUtil::SystemDate(), c.nextMidnight);
        // On the short day the next midnight is only 82800 seconds away, so the date has moved on
        // while the reset is not due. On the long day it is 90000 seconds away and the reset is
        // already due.
        EXPECT_EQ(TimeUtil::IsNextDay(c.storedMidnight), c.nextMidnight - c.storedMidnight >= kDay);
        clock.SetNow(c.storedMidnight + kDay - 1);
        EXPECT_FALSE(TimeUtil::IsNextDay(c.storedMidnight));
        clock.SetNow(c.storedMidnight + kDay);
        EXPECT_TRUE(TimeUtil::IsNextDay(c.storedMidnight));
    }
}

TEST_F(TimeUtilTest, DateTimesOfEitherKindBecomeUnixSeconds) {
    ASSERT_TRUE(clock.SetTimeZone("Europe/Berlin"));
    clock.SetNow(1782909296);  // 2026-07-01 12:34:56 UTC
    const DateTime now = TimeUtil::NowUtcTime();
    EXPECT_EQ(now, (DateTime{2026, 7, 1, 12, 34, 56, DateTimeKind::Utc}));
    EXPECT_EQ(TimeUtil::ToUnixTimeByDateTime(now), 1782909296);
    // The same wall-clock reading taken as Berlin summer time is two hours earlier in UTC.
    for (DateTimeKind kind : {DateTimeKind::Local, DateTimeKind::Unspecified}) {
        DateTime local = now;
        local.kind = kind;
        EXPECT_EQ(TimeUtil::ToUnixTimeByDateTime(local), 1782909296 - 2 * kHour);
    }
    // One second before the epoch gives -1; times before 1970 are not clamped to zero.
    EXPECT_EQ(TimeUtil::ToUnixTimeByDateTime({1969, 12, 31, 23, 59, 59, DateTimeKind::Utc}), -1);
}

// Minutes are cut, not rounded, so 59 seconds give 00m. Hours appear from 3600 seconds on and do
// not wrap at a day: 360000 / 3600 is 100.
TEST(TimeUtil, HoursAndMinutesText) {
    const struct {
        float seconds;
        const char* expected;
    } cases[] = {
        {0.0f, "00m"},       {59.0f, "00m"},       {61.0f, "01m"},         {3599.0f, "59m"},
        {3600.0f, "01h00m"}, {86399.0f, "23h59m"}, {360000.0f, "100h00m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtil::GetHMTime(c.seconds, "h", "m"), c.expected) << c.seconds;
    }
}

}  // namespace

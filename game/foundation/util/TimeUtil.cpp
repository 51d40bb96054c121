/*
 * Converts between the engine clock's seconds, calendar fields and display text. Calendar fields
 * are first counted as if they were UTC, and only then shifted by the clock when they are local.
 * The day functions rest on the clock's local midnight, so a stored date must come from there for
 * the day check to hold.
 */
#include "game/foundation/util/TimeUtil.h"

#include <chrono>

#include "engine/system/Clock.h"
#include "game/foundation/util/FloorToInt.h"
#include "game/foundation/util/NumberText.h"

namespace {

// Counts the fields as they stand, with no time zone applied: 1970-01-02 01:00:00 is one day plus
// 3600 seconds.
std::int64_t CalendarSeconds(const DateTime& t) {
    namespace chrono = std::chrono;
    const chrono::sys_days day =
        chrono::year_month_day{chrono::year{t.year}, chrono::month{static_cast<unsigned>(t.month)},
                               chrono::day{static_cast<unsigned>(t.day)}};
    return static_cast<std::int64_t>(day.time_since_epoch().count()) * eng::Clock::kSecondsPerDay +
           static_cast<std::int64_t>(t.hour) * 3600 + t.minute * 60 + t.second;
}

}  // namespace

std::int64_t TimeUtil::ToUnixTimeByUtcNow() {
    return eng::Clock::Current().UtcNowSeconds();
}

std::int64_t TimeUtil::ToUnixTimeByToday() {
    const eng::Clock& clock = eng::Clock::Current();
    return clock.LocalMidnightUtc(clock.UtcNowSeconds());
}

DateTime TimeUtil::NowUtcTime() {
    using namespace std::chrono;
    const std::int64_t now = ToUnixTimeByUtcNow();
    const sys_seconds instant{seconds{now}};
    // Floor, not truncation, keeps the time of day non-negative before 1970: second -1 falls on
    // day -1 at 23:59:59.
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{instant - day};
    return DateTime{static_cast<int>(date.year()),
                    static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())),
                    static_cast<int>(time.hours().count()),
                    static_cast<int>(time.minutes().count()),
                    static_cast<int>(time.seconds().count()),
                    DateTimeKind::Utc};
}

std::int64_t TimeUtil::ToUnixTimeByDateTime(const DateTime& dateTime) {
    const std::int64_t seconds = CalendarSeconds(dateTime);
    if (dateTime.kind == DateTimeKind::Utc) return seconds;
    return eng::Clock::Current().LocalToUtc(seconds);
}

bool TimeUtil::IsNextDay(std::int64_t storedDate) {
    // A difference of 86399 is still the same day; 86400 is the next.
    return SystemNow() - storedDate > kLastSecondOfADay;
}

std::string TimeUtil::GetHMTime(float seconds, std::string_view hourText, std::string_view minuteText) {
    const int h = FloorToInt(seconds / 3600.0f);
    // Takes off the whole hours: 3900 seconds are 65 minutes, less 60 for h = 1, which leaves 5.
    const int m = FloorToInt(seconds / 60.0f - static_cast<float>(h) * 60.0f);
    if (h <= 0) return NumberText::Padded(m, 2) + std::string(minuteText);
    return NumberText::Padded(h, 2) + std::string(hourText) + NumberText::Padded(m, 2) +
           std::string(minuteText);
}

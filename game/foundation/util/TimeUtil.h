#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/foundation/util/DateTime.h"

// The wall clock as the daily features see it: instants in Unix seconds (UTC), days starting at
// local midnight. Reads eng::Clock::Current(), so tests choose the moment and the time zone.
class TimeUtil {
  public:
    static constexpr std::int64_t kLastSecondOfADay = 86399;

    static std::int64_t ToUnixTimeByUtcNow();
    static std::int64_t SystemNow() { return ToUnixTimeByUtcNow(); }
    // The instant today began: today's local date at 00:00.
    static std::int64_t ToUnixTimeByToday();
    static std::int64_t SystemDate() { return ToUnixTimeByToday(); }

    static DateTime NowUtcTime();
    // A date-time of kind Utc is read as UTC, any other kind as local wall-clock time.
    static std::int64_t ToUnixTimeByDateTime(const DateTime& dateTime);

    // True once more than 86399 seconds have passed since storedDate (a stored SystemDate), so
    // from the next local midnight on.
    static bool IsNextDay(std::int64_t storedDate);

    // "05" + minuteText under an hour, else "02" + hourText + "05" + minuteText.
    static std::string GetHMTime(float seconds, std::string_view hourText, std::string_view minuteText);
    // The same with the localized "hour" and "minute" (defined with the localization).
    static std::string GetHMTime(float seconds);
};

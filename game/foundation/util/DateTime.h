#pragma once

#include <cstdint>

// Whether a calendar date-time is UTC, local wall-clock time, or left unsaid (read as local).
enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day to the second. The fields are expected to name a real
// date and time (month 1-12, day within the month, hour 0-23, ...).
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    bool operator==(const DateTime&) const = default;
};

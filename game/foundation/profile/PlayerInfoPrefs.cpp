// The profile's preferences, kept outside the save file.
#include <chrono>
#include <optional>

#include "engine/system/Clock.h"
#include "engine/system/Prefs.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/util/NumberText.h"

namespace {

constexpr const char* kMusicOn = "MusicOn";
constexpr const char* kAudioOn = "AudioOn";
constexpr const char* kRatetimes = "Ratetimes";
constexpr const char* kHasShownRatePopupToday = "hasShownRatePopupToday";

std::int64_t LocalToday() {
    // The day changes at local midnight, not at UTC midnight, because the UTC seconds are turned
    // into a local day number.
    const eng::Clock& clock = eng::Clock::Current();
    return clock.LocalDayNumber(clock.UtcNowSeconds());
}

// Days since 1970-01-01 as an ISO date, 2026-12-27, and back.
std::string IsoDate(std::int64_t dayNumber) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{dayNumber}}};
    // The padding keeps the fixed ten-character shape that DayNumberOfIsoDate demands: 5 January
    // 2026 must become 2026-01-05, not 2026-1-5.
    return NumberText::Padded(static_cast<int>(date.year()), 4) + "-" +
           NumberText::Padded(static_cast<int>(static_cast<unsigned>(date.month())), 2) + "-" +
           NumberText::Padded(static_cast<int>(static_cast<unsigned>(date.day())), 2);
}

std::optional<std::int64_t> DayNumberOfIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = NumberText::ParseInt(text.substr(0, 4));
    const auto month = NumberText::ParseInt(text.substr(5, 2));
    const auto day = NumberText::ParseInt(text.substr(8, 2));
    // Month and day are checked before the unsigned casts below, which would turn a negative
    // number into a huge one.
    if (!year || !month || !day || *month < 1 || *day < 1) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // Rejects days the month does not have, such as 2026-02-30, which the conversion below would
    // otherwise carry over to 2 March.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

}  // namespace

bool PlayerInfo::MusicOn() const {
    // Music counts as on until a setting is stored, since the default is 1.
    return eng::Prefs::GetInt(kMusicOn, 1) > 0;
}

void PlayerInfo::SetMusicOn(bool on) {
    eng::Prefs::SetInt(kMusicOn, on ? 1 : 0);
}

bool PlayerInfo::AudioOn() const {
    return eng::Prefs::GetInt(kAudioOn, 1) > 0;
}

void PlayerInfo::SetAudioOn(bool on) {
    eng::Prefs::SetInt(kAudioOn, on ? 1 : 0);
}

int PlayerInfo::Ratetimes() {
    // Refreshes the cached count, which SetRatetimes compares with to skip an unchanged write.
    ratetimes_ = eng::Prefs::GetInt(kRatetimes, 0);
    return ratetimes_;
}

void PlayerInfo::SetRatetimes(int times) {
    if (times == ratetimes_) return;
    ratetimes_ = times;
    eng::Prefs::SetInt(kRatetimes, times);
}

// Stored as the local date in ISO form, which reads the same whatever the device's date format;
// a text that does not read as one counts as not shown today.
bool PlayerInfo::HasShownRatePopupToday() const {
    const std::optional<std::int64_t> shownDay =
        DayNumberOfIsoDate(eng::Prefs::GetString(kHasShownRatePopupToday));
    // A stored day later than today still counts as shown. With 2026-12-27 stored, the 26th and
    // 27th give true and the 28th gives false.
    return shownDay && LocalToday() <= *shownDay;
}

void PlayerInfo::SetHasShownRatePopupToday(bool shown) {
    // Passing false writes nothing, so a date stored earlier stays in force.
    if (shown) eng::Prefs::SetString(kHasShownRatePopupToday, IsoDate(LocalToday()));
}

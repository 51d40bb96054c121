// The profile's preferences, kept outside the save file.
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
    const eng::Clock& clock = eng::Clock::Current();
    return clock.LocalDayNumber(clock.UtcNowSeconds());
}

}  // namespace

bool PlayerInfo::MusicOn() const {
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
    ratetimes_ = eng::Prefs::GetInt(kRatetimes, 0);
    return ratetimes_;
}

void PlayerInfo::SetRatetimes(int times) {
    if (times == ratetimes_) return;
    ratetimes_ = times;
    eng::Prefs::SetInt(kRatetimes, times);
}

// Stored as the local day number, which reads the same whatever the device's date format; a
// text that does not read as one counts as not shown today.
bool PlayerInfo::HasShownRatePopupToday() const {
    const std::optional<std::int64_t> shownDay =
        NumberText::ParseLong(eng::Prefs::GetString(kHasShownRatePopupToday));
    return shownDay && LocalToday() <= *shownDay;
}

void PlayerInfo::SetHasShownRatePopupToday(bool shown) {
    if (shown) eng::Prefs::SetString(kHasShownRatePopupToday, NumberText::Long(LocalToday()));
}

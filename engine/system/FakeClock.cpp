/*
 * Works out UTC offsets for a settable clock, either from a fixed number or, once a zone name is
 * stored, from the C library with TZ switched for the call. The name is checked when it is set,
 * because tzset reports no error for an unknown zone.
 */
#include "engine/system/FakeClock.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/system/Log.h"

namespace eng {
namespace {

// The name is appended to a folder path in ZoneExists, where a leading '/' would replace that
// folder altogether.
bool IsPlausibleZoneName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '/' || c == '_' || c == '-' || c == '+';
        if (!ok) return false;
    }
    return true;
}

bool ZoneExists(std::string_view name) {
    const char* dir = std::getenv("TZDIR");
    const std::filesystem::path root = dir && *dir ? dir : "/usr/share/zoneinfo";
    std::error_code ec;
    // A folder such as "Europe" is no zone, and a lookup error counts as not found.
    return std::filesystem::is_regular_file(root / std::string(name), ec);
}

// The C library only converts in the zone named by TZ, so the zone is swapped in for the one
// conversion and the previous setting put back; everything runs on the main thread.
class ScopedTz {
  public:
    explicit ScopedTz(const std::string& zone) {
        // Copied, because setenv may invalidate the pointer from getenv.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~ScopedTz() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            // Not the same as an empty TZ, which means UTC.
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

  private:
    std::optional<std::string> previous_;
};

}  // namespace

FakeClock::~FakeClock() {
    if (&Clock::Current() == this) Clock::SetCurrent(nullptr);
}

void FakeClock::SetUtcOffset(std::int32_t seconds) {
    fixedOffset_ = seconds;
    // A stored name takes precedence over the fixed offset, so it has to go.
    zoneName_.reset();
}

bool FakeClock::SetTimeZone(std::string_view zoneName) {
    if (!IsPlausibleZoneName(zoneName) || !ZoneExists(zoneName)) {
        Log::Error("FakeClock: no time zone named '" + std::string(zoneName) + "' (is tzdata installed?)");
        return false;
    }
    zoneName_ = std::string(zoneName);
    return true;
}

std::int32_t FakeClock::UtcOffsetSecondsAt(std::int64_t utcSeconds) const {
    if (!zoneName_) return fixedOffset_;
    ScopedTz zone(*zoneName_);
    return SystemClock::OffsetFromCLibrary(utcSeconds);
}

}  // namespace eng

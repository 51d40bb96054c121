#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/Clock.h"

namespace eng {

// A clock that stands still until told otherwise, in a time zone of the test's choosing: a fixed
// offset, or a named zone from the tz database so that daylight-saving changes happen as they
// do on a device there. Uninstalls itself from Clock::Current when destroyed.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(std::int64_t utcNowSeconds = 0) : now_(utcNowSeconds) {}
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void SetNow(std::int64_t utcSeconds) { now_ = utcSeconds; }
    void Advance(std::int64_t seconds) { now_ += seconds; }

    void SetUtcOffset(std::int32_t seconds);
    // A zone name such as "Europe/Berlin"; false (and the zone unchanged) when the tz database
    // has no such zone.
    bool SetTimeZone(std::string_view zoneName);

    std::int64_t UtcNowSeconds() const override { return now_; }
    std::int32_t UtcOffsetSecondsAt(std::int64_t utcSeconds) const override;

  private:
    std::int64_t now_;
    std::int32_t fixedOffset_ = 0;
    std::optional<std::string> zoneName_;
};

}  // namespace eng

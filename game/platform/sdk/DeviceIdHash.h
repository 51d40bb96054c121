#pragma once

#include <string>
#include <string_view>

// The user id made from a device id: a 32-bit hash over the id's UTF-16 code units, as the
// decimal of its absolute value. The leaderboard service knows players by this text, so the
// algorithm must never change.
std::string DeviceIdHash(std::string_view deviceId);

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The channel entry of the host's configuration text, as text: a JSON text as it is, a number in
// decimal, "3" (the store build) when the entry is missing. Nothing when the host sent no
// configuration, or one that is not a JSON object: it comes from outside, so that is logged and
// the game runs as the test channel.
std::optional<std::string> ReadChannelText(std::string_view configJson);

#pragma once

#include <string>
#include <string_view>

// UTF-8 <-> UTF-16 for the host side, which speaks UTF-16. A malformed sequence becomes U+FFFD
// rather than failing, so text from outside never stops a call.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

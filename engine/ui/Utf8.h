#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

inline bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Characters (code points) in the text.
inline std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        n += !IsContinuation(c);
    return n;
}

// Bytes taken by the first `count` characters.
inline std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size() && n < count; ++n) {
        ++i;
        while (i < text.size() && IsContinuation(static_cast<unsigned char>(text[i])))
            ++i;
    }
    return i;
}

// Removes the last character (all its bytes).
inline void PopBack(std::string& text) {
    while (!text.empty() && IsContinuation(static_cast<unsigned char>(text.back())))
        text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace eng::utf8

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The member names of an enumeration, for the texts that store or log them. A table is written
// once per enumeration: constexpr std::array<EnumName<X>, N> kNames{{{X::A, "A"}, ...}}.
template <class E>
struct EnumName {
    E value;
    const char* name;
};

// The member's name; "" for a value that is no member.
template <class E, std::size_t N>
constexpr const char* NameOf(const std::array<EnumName<E>, N>& names, E value) {
    for (const auto& entry : names) {
        if (entry.value == value) return entry.name;
    }
    return "";
}

// The member with exactly this name (case matters); false and `out` untouched otherwise.
template <class E, std::size_t N>
constexpr bool ValueOf(const std::array<EnumName<E>, N>& names, std::string_view text, E& out) {
    for (const auto& entry : names) {
        if (text == entry.name) {
            out = entry.value;
            return true;
        }
    }
    return false;
}

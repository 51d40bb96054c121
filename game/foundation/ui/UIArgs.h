#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// What a screen is opened with: one named argument of any type (a record, a boxed number), or
// nothing at all (no dictionary). A name with an empty value stands for a null argument.
using UIArgs = std::map<std::string, std::any, std::less<>>;

// Takes the record under `key` into `field`: the value when it is a T, nothing when it is of
// another type; without the key (or without arguments) the field keeps what it had.
template <class T>
void ReadRecord(const std::optional<UIArgs>& args, std::string_view key, std::optional<T>& field) {
    if (!args) return;
    auto it = args->find(key);
    if (it == args->end()) return;
    if (const T* value = std::any_cast<T>(&it->second)) {
        field = *value;
    } else {
        field.reset();
    }
}

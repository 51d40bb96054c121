#pragma once

#include <optional>
#include <string>
#include <string_view>

// Checks a hand-edited table source before it is packed: a JSON array of objects, each with an
// integer "Id" (32-bit) that no other row has. Gives the first problem found, or nullopt.
std::optional<std::string> FindTableSourceProblem(std::string_view text);

/*
 * Checks table text by parsing it and walking the rows in order, stopping at the first fault. Row
 * numbers in messages count from 0.
 */
#include "tools/tablepack/TableSource.h"

#include <cstdint>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

namespace {

bool IsInt32(const nlohmann::json& value) {
    // Unsigned values are tested first because is_number_integer also accepts them, and reading
    // 18446744073709551615 as signed 64-bit would give -1 and pass. A value such as 1.0 is a float
    // and is refused.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::optional<std::string> FindTableSourceProblem(std::string_view text) {
    nlohmann::json rows;
    try {
        rows = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        return std::string("malformed JSON: ") + error.what();
    }
    if (!rows.is_array()) return "the table is not a JSON array";
    std::set<std::int64_t> ids;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const nlohmann::json& row = rows[index];
        const std::string where = "row " + std::to_string(index);
        if (!row.is_object()) return where + " is not a JSON object";
        const auto id = row.find("Id");
        if (id == row.end() || !IsInt32(*id)) return where + " has no integer \"Id\"";
        // insert reports false when the Id is already in the set, so the later of two equal rows
        // is the one named.
        if (!ids.insert(id->get<std::int64_t>()).second) return where + " repeats Id " + id->dump();
    }
    return std::nullopt;
}

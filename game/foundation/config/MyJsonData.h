#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Field readers for one parsed JSON object (a table row or a service reply). They never fail: a
// missing key, a null, or a value whose text form does not parse as the wanted type gives the
// type's default. Numbers are read culture-independently ("." as the decimal point).
struct MyJsonData {
    using Dict = nlohmann::json::object_t;

    static int GetInt(const Dict& dict, std::string_view key);
    static std::int64_t GetLong(const Dict& dict, std::string_view key);
    static float GetFloat(const Dict& dict, std::string_view key);
    static double GetDouble(const Dict& dict, std::string_view key);
    static bool GetBool(const Dict& dict, std::string_view key);
    // A JSON text as it is, a number as its shortest decimal text; "" when absent or null.
    static std::string GetString(const Dict& dict, std::string_view key);
};

/*
 * Pins how the typed getters turn one JSON value into a number, a flag or text. Every case runs
 * through all six getters, because the same value may be valid for one and give the default in
 * another. A missing, null or unsuitable field yields 0, false or an empty string, never an
 * exception.
 */
#include "game/foundation/config/MyJsonData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct ReaderCase {
    const char* value;  // the JSON value of the field "v"; nullptr: the field is absent
    int asInt;
    std::int64_t asLong;
    float asFloat;
    double asDouble;
    bool asBool;
    const char* asString;
};

// Integers are read strictly: "3.0" gives 3, but "2.5" and "1e2" give 0 where the floating getters
// give 2.5 and 100. 3000000000 is above the int maximum of 2147483647, so GetInt gives 0 while
// GetLong keeps it. Blanks around a number or a flag are skipped, yet GetString returns them
// unchanged. The number 1 isn't true for GetBool.
const ReaderCase kCases[] = {
    {"3", 3, 3, 3.0f, 3.0, false, "3"},
    {"\"3\"", 3, 3, 3.0f, 3.0, false, "3"},
    {"\" -3\\t\"", -3, -3, -3.0f, -3.0, false, " -3\t"},
    {"\"+3\"", 3, 3, 3.0f, 3.0, false, "+3"},
    {"\"+-3\"", 0, 0, 0.0f, 0.0, false, "+-3"},
    {"2.5", 0, 0, 2.5f, 2.5, false, "2.5"},
    {"3.0", 3, 3, 3.0f, 3.0, false, "3"},
    {"\"abc\"", 0, 0, 0.0f, 0.0, false, "abc"},
    {"\"1e2\"", 0, 0, 100.0f, 100.0, false, "1e2"},
    {"\".5\"", 0, 0, 0.5f, 0.5, false, ".5"},
    {"\"inf\"", 0, 0, 0.0f, 0.0, false, "inf"},
    {"\"\"", 0, 0, 0.0f, 0.0, false, ""},
    {"\"3000000000\"", 0, 3000000000, 3e9f, 3e9, false, "3000000000"},
    {"-2147483648", -2147483648, -2147483648, -2147483648.0f, -2147483648.0, false, "-2147483648"},
    {"true", 0, 0, 0.0f, 0.0, true, "True"},
    {"\" TRUE \"", 0, 0, 0.0f, 0.0, true, " TRUE "},
    {"\"1\"", 1, 1, 1.0f, 1.0, false, "1"},
    {"null", 0, 0, 0.0f, 0.0, false, ""},
    {"[1]", 0, 0, 0.0f, 0.0, false, ""},
    {"{\"a\": 1}", 0, 0, 0.0f, 0.0, false, ""},
    {nullptr, 0, 0, 0.0f, 0.0, false, ""},
};

TEST(MyJsonData, ReadsTheTextFormOfAValueOrTheDefault) {
    for (const ReaderCase& c : kCases) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        // The unrelated entry keeps the dictionary from being empty, so the absent case tests a
        // missing key.
        MyJsonData::Dict dict{{"other", 1}};
        // A null pointer leaves the key out, which is a different case from the JSON value null.
        if (c.value) dict["v"] = nlohmann::json::parse(c.value);
        EXPECT_EQ(MyJsonData::GetInt(dict, "v"), c.asInt);
        EXPECT_EQ(MyJsonData::GetLong(dict, "v"), c.asLong);
        EXPECT_FLOAT_EQ(MyJsonData::GetFloat(dict, "v"), c.asFloat);
        EXPECT_DOUBLE_EQ(MyJsonData::GetDouble(dict, "v"), c.asDouble);
        EXPECT_EQ(MyJsonData::GetBool(dict, "v"), c.asBool);
        EXPECT_EQ(MyJsonData::GetString(dict, "v"), c.asString);
    }
}

TEST(MyJsonData, KeysAreCaseSensitive) {
    const MyJsonData::Dict dict{{"Path", "Prefabs/Monster/Slime01"}};
    EXPECT_EQ(MyJsonData::GetString(dict, "Path"), "Prefabs/Monster/Slime01");
    // A key in the wrong case counts as absent and gives the default, so a misspelled column name
    // shows up as empty data and not as an error.
    EXPECT_EQ(MyJsonData::GetString(dict, "path"), "");
}

}  // namespace

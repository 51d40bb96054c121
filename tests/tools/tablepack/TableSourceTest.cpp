/*
 * Runs FindTableSourceProblem over a table of JSON texts and compares the outcome with what each
 * row expects. A source without a problem must yield nullopt, and a faulty one a message
 * containing the given fragment.
 */
#include "tools/tablepack/TableSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct SourceCase {
    const char* source;
    const char* problem;  // part of the reported problem; nullptr: the source is accepted
};

// Both ends of the signed 32-bit range are accepted, while 2147483648, one past the upper end, is
// reported like a missing Id. Rows in the messages count from 0.
const SourceCase kCases[] = {
    {R"([{"Id": 1, "Name": "a"}, {"Id": 2}])", nullptr},
    {"[]", nullptr},
    {R"([{"Id": -2147483648}, {"Id": 2147483647}])", nullptr},
    {R"([{"Id": 1}, {"Id": 1}])", "row 1 repeats Id 1"},
    {R"([{"Id": 1}, 7])", "row 1 is not a JSON object"},
    {R"([{"Name": "no id"}])", "row 0 has no integer \"Id\""},
    {R"([{"Id": "1"}])", "row 0 has no integer \"Id\""},
    {R"([{"Id": 1.5}])", "row 0 has no integer \"Id\""},
    {R"([{"Id": 2147483648}])", "row 0 has no integer \"Id\""},
    {R"({"Id": 1})", "not a JSON array"},
    {R"([{"Id": 1},])", "malformed JSON"},
};

TEST(TableSource, AcceptsOnlyArraysOfObjectsWithUniqueIntegerIds) {
    for (const SourceCase& c : kCases) {
        // All cases share the same assertions, so the trace shows which source failed.
        SCOPED_TRACE(c.source);
        const std::optional<std::string> problem = FindTableSourceProblem(c.source);
        if (!c.problem) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            // Must come before the dereference below. A failure here leaves the test, so the
            // remaining cases do not run.
            ASSERT_TRUE(problem.has_value());
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

}  // namespace

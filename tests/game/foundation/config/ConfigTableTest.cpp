/*
 * Tests how configuration tables are loaded from a text resource guarded by a salted checksum, and
 * how their rows are found by id afterwards. A list of cases describes the variants of the
 * resource; Resource() writes out each one, and every case loads it through a table type of its
 * own, since a table that has loaded does not read its resource again. Further tests, each with
 * another table type, cover recovery after a failed load, values of the wrong kind, and lookups
 * for dense and sparse ids.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/config/ConfigLoadError.h"
#include "game/foundation/config/TableEnvelope.h"
#include "tests/game/foundation/config/ConfigTestSupport.h"

namespace {

using Salt = ConfigResourceRoot;

// How the checksum in front of the separator is written.
enum class Prefix { Exact, LeadingText, LeadingBom, Truncated, UpperCase, OtherBody, NoSeparator };

// A null error means that the table must load with exactly these ids, where an empty list is a
// valid result; otherwise the ids are ignored.
struct EnvelopeCase {
    const char* label;
    const char* fixture;
    Prefix prefix;
    const char* lineEnd;          // appended to the body in the resource
    const char* checksummedTail;  // appended to the body when the checksum is computed
    std::vector<int> ids;         // the rows in file order when it loads
    const char* error;            // part of the error when it must not load
};

// Joins checksum, separator, body and line end. The checksum covers the body plus checksummedTail,
// not lineEnd, so a case can hash something other than what it writes after the body.
std::string Resource(const EnvelopeCase& c) {
    const std::string body = Salt::FixtureBody(c.fixture);
    std::string checksum = TableEnvelope::Checksum(body + c.checksummedTail, Salt::kTestSalt);
    switch (c.prefix) {
        case Prefix::Exact:
            break;
        case Prefix::LeadingText:
            checksum = "xyz" + checksum;
            break;
        case Prefix::LeadingBom:
            // The three bytes of the UTF-8 byte-order mark.
            checksum = "\xEF\xBB\xBF" + checksum;
            break;
        case Prefix::Truncated:
            // Leaves 31 of 32 characters, which must fail, whereas extra characters in front, as
            // in the two cases above, must not.
            checksum.erase(0, 1);
            break;
        case Prefix::UpperCase:
            // The cast to unsigned char matters because toupper is undefined for negative values.
            for (char& ch : checksum)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            break;
        case Prefix::OtherBody:
            // Well formed and made with the right salt, but for an empty array instead of this
            // body.
            checksum = TableEnvelope::Checksum("[]", Salt::kTestSalt);
            break;
        case Prefix::NoSeparator:
            // Returns early with two colons, because the common ending below would write the
            // proper three.
            return checksum + "::" + body + c.lineEnd;
    }
    return checksum + ":::" + body + c.lineEnd;
}

// The line-end cases fix what is hashed. After a single CR LF it is the bare body, but after CR LF
// CR LF one CR stays with it: a checksum of the body alone is refused and one of the body plus CR
// is accepted.
const EnvelopeCase kCases[] = {
    {"exact checksum", "rows.json", Prefix::Exact, "", "", {1, 2}, nullptr},
    {"text before the checksum", "rows.json", Prefix::LeadingText, "", "", {1, 2}, nullptr},
    {"byte-order mark before the checksum", "rows.json", Prefix::LeadingBom, "", "", {1, 2}, nullptr},
    {"checksum of 31 characters", "rows.json", Prefix::Truncated, "", "", {}, "checksum mismatch"},
    {"upper-case hex", "rows.json", Prefix::UpperCase, "", "", {}, "checksum mismatch"},
    {"checksum of another body", "rows.json", Prefix::OtherBody, "", "", {}, "checksum mismatch"},
    {"no separator", "rows.json", Prefix::NoSeparator, "", "", {}, "separator"},
    {"LF after the body", "rows.json", Prefix::Exact, "\n", "", {1, 2}, nullptr},
    {"CR LF after the body", "rows.json", Prefix::Exact, "\r\n", "", {1, 2}, nullptr},
    {"LF CR LF after the body", "rows.json", Prefix::Exact, "\n\r\n", "", {1, 2}, nullptr},
    {"CR LF CR LF, checksum without the CR",
     "rows.json",
     Prefix::Exact,
     "\r\n\r\n",
     "",
     {},
     "checksum mismatch"},
    {"CR LF CR LF, checksum with the CR", "rows.json", Prefix::Exact, "\r\n\r\n", "\r", {1, 2}, nullptr},
    {"empty array", "empty.json", Prefix::Exact, "", "", {}, nullptr},
    {"row without Id, unknown keys", "loose_rows.json", Prefix::Exact, "\n", "", {0, 7}, nullptr},
    {"duplicate Id", "duplicate_ids.json", Prefix::Exact, "", "", {}, "duplicate Id 1"},
    {"number element", "number_element.json", Prefix::Exact, "", "", {}, "row 1 is not a JSON object"},
    {"null element", "null_element.json", Prefix::Exact, "", "", {}, "row 1 is not a JSON object"},
    {"object body", "object_body.json", Prefix::Exact, "", "", {}, "not a JSON array"},
    {"truncated JSON", "truncated.json", Prefix::Exact, "", "", {}, "malformed JSON"},
};
// A compile-time constant, so a case added to the list gets its own table type without further
// changes.
constexpr int kCaseCount = static_cast<int>(std::size(kCases));

// Hides the table type behind plain functions, so that a loop with a run-time index can work
// through tables whose number is a template argument.
struct Outcome {
    std::string table;
    std::function<std::vector<int>()> loadIds;  // ids in file order; throws when the load fails
    std::function<bool(int)> hasRow;
};

// Each case gets its own table type, so each starts unloaded.
template <int N>
Outcome OutcomeOf() {
    return {ConfigCase<N>::jsonName,
            [] {
                std::vector<int> ids;
                for (const auto& row : ConfigCase<N>::datas()) {
                    ids.push_back(row.Id);
                    // Compares addresses: the lookup must lead to the very row in the list, not to
                    // an equal copy.
                    EXPECT_EQ(ConfigCase<N>::GetByKey(row.Id), &row);
                }
                // Equal sizes show that no two rows were merged under one id.
                EXPECT_EQ(ConfigCase<N>::map().size(), ids.size());
                return ids;
            },
            [](int id) { return ConfigCase<N>::GetByKey(id) != nullptr; }};
}

template <int... N>
std::array<Outcome, sizeof...(N)> Outcomes(std::integer_sequence<int, N...>) {
    // Expands to one entry for each number from 0, so entry i belongs to ConfigCase<i> and is
    // paired with kCases[i].
    return {OutcomeOf<N>()...};
}

TEST(ConfigTable, OpensTheEnvelopeAndReadsTheRows) {
    ConfigResourceRoot root;
    const auto outcomes = Outcomes(std::make_integer_sequence<int, kCaseCount>{});
    for (int i = 0; i < kCaseCount; ++i) {
        const EnvelopeCase& c = kCases[i];
        const Outcome& outcome = outcomes[i];
        SCOPED_TRACE(c.label);
        // Must be written before the table is first asked, since that is when it loads.
        root.Write("Configs/" + outcome.table + ".txt", Resource(c));
        if (!c.error) {
            // Catching the error here reports it under the label of the case and lets the
            // remaining cases run.
            try {
                EXPECT_EQ(outcome.loadIds(), c.ids);
                // No case has a row 99; a loaded table answers an unknown id with null instead of
                // throwing.
                EXPECT_FALSE(outcome.hasRow(99));
            } catch (const ConfigLoadError& error) {
                ADD_FAILURE() << error.what();
            }
            continue;
        }
        // A failed table answers no lookup, not even of ids it holds, however often it is asked.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                outcome.hasRow(2);
                ADD_FAILURE() << "loaded";
            } catch (const ConfigLoadError& error) {
                // The message has to name the table as well as the reason.
                EXPECT_NE(std::string(error.what()).find(outcome.table), std::string::npos) << error.what();
                EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
            }
        }
        // Reading the whole list must fail in the same way as looking up one key.
        EXPECT_THROW(outcome.loadIds(), ConfigLoadError);
    }
}

TEST(ConfigTable, RetriesFromTheResourceAfterAFailure) {
    ConfigResourceRoot root;
    using Table = ConfigCase<1000>;
    EXPECT_THROW(Table::GetByKey(1), ConfigLoadError);  // no resource at all

    const std::string body = ConfigResourceRoot::FixtureBody("rows.json");
    // A complete envelope whose only flaw is the salt, so the checksum is the one thing that can
    // refuse it.
    root.Write("Configs/ConfigCase1000.txt", TableEnvelope::Pack(body, "another salt"));
    try {
        Table::datas();
        ADD_FAILURE() << "loaded with the wrong salt";
    } catch (const ConfigLoadError& error) {
        EXPECT_NE(std::string(error.what()).find("checksum mismatch"), std::string::npos) << error.what();
    }

    root.Write("Configs/ConfigCase1000.txt", TableEnvelope::Pack(body, ConfigResourceRoot::kTestSalt));
    // The same table type has now failed twice, without and with a resource, and still has to load
    // once the resource is right.
    ASSERT_NE(Table::GetByKey(2), nullptr);
    EXPECT_EQ(Table::GetByKey(2)->Name, "second");
    EXPECT_FLOAT_EQ(Table::GetByKey(2)->Speed, 2.0f);

    // Loaded for good: later changes to the resource are not read.
    root.Write("Configs/ConfigCase1000.txt", "broken");
    EXPECT_EQ(Table::datas().size(), 2u);
}

TEST(ConfigTable, ReadsWrongKindsAsTheColumnDefault) {
    ConfigResourceRoot root;
    using Table = ConfigCase<1001>;
    root.Write("Configs/ConfigCase1001.txt",
               TableEnvelope::Pack(ConfigResourceRoot::FixtureBody("wrong_kinds.json"),
                                   ConfigResourceRoot::kTestSalt));
    // A value of the wrong kind costs its column, not the row, so all three rows must be present
    // before they are indexed.
    ASSERT_EQ(Table::datas().size(), 3u);
    const auto& rows = Table::datas();
    EXPECT_EQ(rows[0].Id, 3);
    EXPECT_EQ(rows[0].Name, "8");
    EXPECT_EQ(rows[0].Speed, 0.0f);
    EXPECT_EQ(rows[1].Id, 0);
    EXPECT_EQ(rows[1].Name, "");
    // This row has the default Id and Name yet keeps its speed: each column is read on its own.
    EXPECT_EQ(rows[1].Speed, 100.0f);
    EXPECT_EQ(rows[2].Name, "");
    EXPECT_EQ(rows[2].Speed, 0.0f);
}

// Tables numbered densely answer from the key's place, sparse ones from the map; either way every
// key gets the answer the map gives, also after the rows were replaced by a table of the other kind.
TEST(ConfigTable, FindsEveryRowByKeyWhateverTheNumbering) {
    ConfigResourceRoot root;
    using Table = ConfigCase<1002>;
    // Loads the type from an empty resource first, so that FromJson below replaces the rows of a
    // table already loaded.
    root.Write("Configs/ConfigCase1002.txt", TableEnvelope::Pack("[]", ConfigResourceRoot::kTestSalt));
    ASSERT_TRUE(Table::datas().empty());

    struct NumberingCase {
        const char* label;
        std::vector<int> ids;
    };
    // The order counts, because every case replaces the rows of the one before in the same type.
    // It moves from dense to sparse numbering and back: three rows spread over 100000 keys, two at
    // the ends of int, then 1 to 3 again.
    const NumberingCase cases[] = {
        {"counted from 1", {1, 2, 3, 4}},
        {"out of order with gaps", {7, 3, 12, 5}},
        {"negative and zero", {-2, 0, 1, -5}},
        {"far apart", {1, 100000, 3500}},
        {"one row", {42}},
        {"none", {}},
        {"at the ends of int", {INT_MIN, INT_MAX}},
        {"counted from 1 again", {1, 2, 3}},
    };
    for (const NumberingCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::string json = "[";
        // The text is longer than the opening bracket from the second row on, which is when a
        // comma is needed: ids 1 and 2 give [{"Id":1},{"Id":2}].
        for (int id : c.ids)
            json += (json.size() > 1 ? "," : "") + std::string("{\"Id\":") + std::to_string(id) + "}";
        ConfigTable<Table>::FromJson(json + "]");

        // Every row, its neighbours, and keys beyond either end of every numbering.
        std::vector<long long> keys = {INT_MIN, INT_MIN + 1LL, -1,     0, 1, 2, 6, 13, 99, 3499,
                                       3501,    INT_MAX - 1LL, INT_MAX};
        // Computed as long long, because the neighbour below INT_MIN or above INT_MAX would
        // overflow an int.
        for (int id : c.ids)
            keys.insert(keys.end(), {id - 1LL, id + 0LL, id + 1LL});
        for (long long wide : keys) {
            // Drops neighbours that are not int values, such as INT_MIN - 1, before the narrowing
            // cast.
            if (wide < INT_MIN || wide > INT_MAX) continue;
            const int key = static_cast<int>(wide);
            const auto listed = Table::map().find(key);
            // The map is the reference here: a key it lacks must give null, and a key it has must
            // give the same row object.
            const Table* expected = listed == Table::map().end() ? nullptr : listed->second;
            EXPECT_EQ(Table::GetByKey(key), expected) << "key " << key;
            if (expected) {
                // Checks the map itself, since a wrong entry there would otherwise pass as the
                // expected answer.
                EXPECT_EQ(expected->Id, key);
            }
        }
        // The comparison above could agree on a missing row; the size shows that all of them were
        // taken in.
        EXPECT_EQ(Table::map().size(), c.ids.size());
    }
}

}  // namespace

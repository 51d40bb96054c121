#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/config/ConfigGuide.h"
#include "game/foundation/config/ConfigLoadError.h"
#include "game/foundation/config/ConfigUnlock.h"
#include "game/foundation/config/TableEnvelope.h"
#include "tests/game/foundation/config/ConfigTestSupport.h"

namespace {

// One meta table: a lookup that loads it, and the check of every column of its fixture rows. The
// fixtures (tests/fixtures/config/meta) give each column a value of its own, so a column read
// under another name shows as the reader's default.
struct MetaCase {
    std::string_view table;
    std::function<void()> lookup;
    std::function<void()> expectColumns;
};

template <class Table>
MetaCase Case(std::function<void()> expectColumns) {
    return {Table::jsonName, [] { Table::GetByKey(1); }, std::move(expectColumns)};
}

template <class Table>
const Table& Row(int id) {
    const Table* row = Table::GetByKey(id);
    if (!row) throw std::runtime_error(std::string(Table::jsonName) + " has no row " + std::to_string(id));
    return *row;
}

std::vector<MetaCase> Cases() {
    return {
        Case<ConfigUnlock>([] {
            const auto& row = Row<ConfigUnlock>(1);
            EXPECT_EQ(row.PlyaerLevel, 7);
            EXPECT_EQ(row.ExtDesc, "unlock note");
        }),
        Case<ConfigGuide>([] {
            const auto& row = Row<ConfigGuide>(1);
            EXPECT_EQ(row.PlyaerLevel, 4);
            EXPECT_EQ(row.LimitType, 9);
            EXPECT_EQ(row.ExtDesc, "guide note");
        }),
    };
}

// The real table classes, so this binary holds nothing else: each class loads once per process.
TEST(MetaTables, ADamagedTableFailsUntilRepairedThenReadsEveryColumn) {
    ConfigResourceRoot root;
    for (const MetaCase& c : Cases()) {
        SCOPED_TRACE(std::string(c.table));
        const std::string resource = "Configs/" + std::string(c.table) + ".txt";
        const std::string body = ConfigResourceRoot::FixtureBody("meta/" + std::string(c.table) + ".json");
        // Packed with another salt: the checksum no longer matches the body.
        root.Write(resource, TableEnvelope::Pack(body, "a salt the game does not use"));
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                c.lookup();
                ADD_FAILURE() << "a damaged table answered";
            } catch (const ConfigLoadError& error) {
                EXPECT_NE(std::string(error.what()).find(c.table), std::string::npos) << error.what();
            }
        }
        root.Write(resource, TableEnvelope::Pack(body, ConfigResourceRoot::kTestSalt));
        try {
            c.expectColumns();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace

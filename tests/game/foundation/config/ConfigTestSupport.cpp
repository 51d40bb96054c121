/*
 * Gives a test its own directory, named after its suite and test, and makes it the resource root
 * with a known salt. Root and salt are set through static calls, so they outlive the object until
 * the next test sets its own.
 */
#include "tests/game/foundation/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"
#include "game/foundation/config/IntegritySettings.h"

ConfigResourceRoot::ConfigResourceRoot() {
    // Null unless a test is running, so build this object inside a test body or its SetUp.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::path(::testing::TempDir()) / "config" / test->test_suite_name() / test->name();
    // Files left by an earlier run of the same test would otherwise still be there to load.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    eng::Resources::SetRoot(root_);
    IntegritySettings::SetSalt(kTestSalt);
}

void ConfigResourceRoot::Write(std::string_view path, std::string_view text) const {
    const std::filesystem::path file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk when Write
    // returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::string ConfigResourceRoot::FixtureBody(std::string_view name) {
    std::ifstream in(std::filesystem::path(NS_TEST_FIXTURES) / "config" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    // Strips "\n" and "\r\n" alike. A fixture that can't be opened gives an empty body, which is
    // why emptiness is tested before back().
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r'))
        body.pop_back();
    return body;
}

#include "engine/system/Files.h"

#include <gtest/gtest.h>

#include "tests/engine/system/SystemTestSupport.h"

namespace {

using eng::Files;
using FilesTest = eng::test::TempDataDirTest;
using namespace std::string_literals;

TEST_F(FilesTest, WriteAtomicRoundTripsBytesAndLeavesNoTemporaryFile) {
    const std::string bytes = "line\n\0\xff binary"s;
    ASSERT_TRUE(Files::WriteAtomic("saves/slot", bytes));
    EXPECT_EQ(Files::Read("saves/slot"), bytes);
    EXPECT_EQ(Files::Read(Dir() / "saves" / "slot"), bytes);
    ASSERT_TRUE(Files::WriteAtomic("saves/slot", "shorter"));
    EXPECT_EQ(Files::Read("saves/slot"), "shorter");
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"saves"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir() / "saves"), {}), 1);
}

TEST_F(FilesTest, InterruptedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(Files::WriteAtomic("PlayerInfo", "old contents"));
    eng::test::ErrorCapture log;
    Files::FailNextWriteBeforeRenameForTesting();
    EXPECT_FALSE(Files::WriteAtomic("PlayerInfo", "new contents that never land"));
    EXPECT_EQ(Files::Read("PlayerInfo"), "old contents");
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"PlayerInfo"});
    EXPECT_EQ(log.errors.size(), 1u);
    // Only the one write fails.
    EXPECT_TRUE(Files::WriteAtomic("PlayerInfo", "new"));
    EXPECT_EQ(Files::Read("PlayerInfo"), "new");
}

TEST_F(FilesTest, FailuresAreReportedAndLogged) {
    eng::test::ErrorCapture log;
    ASSERT_TRUE(Files::WriteAtomic("blocker", "a plain file"));
    EXPECT_FALSE(Files::WriteAtomic("blocker/inside", "x"));
    EXPECT_FALSE(Files::Rename("missing", "elsewhere"));
    EXPECT_FALSE(Files::Copy("missing", "copy"));
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(Files::Read("missing"), std::nullopt);
    EXPECT_FALSE(Files::Exists("copy"));
}

TEST_F(FilesTest, CopyRenameAndRemove) {
    ASSERT_TRUE(Files::WriteAtomic("a", "payload"));
    ASSERT_TRUE(Files::Copy("a", "b"));
    ASSERT_TRUE(Files::Rename("a", "c"));
    EXPECT_FALSE(Files::Exists("a"));
    EXPECT_EQ(Files::Read("b"), "payload");
    EXPECT_EQ(Files::Read("c"), "payload");
    EXPECT_TRUE(Files::Remove("b"));
    EXPECT_TRUE(Files::Remove("b"));  // already gone is fine
    EXPECT_FALSE(Files::Exists("b"));
}

TEST_F(FilesTest, DefaultDataDirFollowsXdgThenHome) {
    {
        eng::test::ScopedEnv xdg("XDG_DATA_HOME", (Dir() / "xdg").c_str());
        Files::SetDataDir({});
        EXPECT_EQ(Files::DataDir(), Dir() / "xdg" / "nightswarm");
        EXPECT_TRUE(std::filesystem::is_directory(Files::DataDir()));
    }
    eng::test::ScopedEnv relativeXdg("XDG_DATA_HOME", "relative/ignored");
    eng::test::ScopedEnv home("HOME", Dir().c_str());
    Files::SetDataDir({});
    EXPECT_EQ(Files::DataDir(), Dir() / ".local" / "share" / "nightswarm");
}

}  // namespace

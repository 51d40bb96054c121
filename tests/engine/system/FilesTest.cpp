/*
 * Exercises file access below the data folder: atomic writes, reads with and without a size cap,
 * copy, rename, remove, and the choice and preparation of the folder itself. Relative names
 * resolve against the data folder, which each test starts with as a fresh temporary one. Failures
 * come back as return values, and the error capture counts which of them are also logged. Several
 * tests move the data folder or change environment variables, and the fixture and scoped helpers
 * put these back.
 */
#include "engine/system/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/system/Prefs.h"
#include "tests/engine/system/SystemTestSupport.h"

namespace {

using eng::Files;
using FilesTest = eng::test::TempDataDirTest;
using namespace std::string_literals;

TEST_F(FilesTest, WriteAtomicRoundTripsBytesAndLeavesNoTemporaryFile) {
    // The s suffix keeps the zero byte; without it the string would end after the newline.
    const std::string bytes = "line\n\0\xff binary"s;
    ASSERT_TRUE(Files::WriteAtomic("saves/slot", bytes));
    EXPECT_EQ(Files::Read("saves/slot"), bytes);
    EXPECT_EQ(Files::Read(Dir() / "saves" / "slot"), bytes);
    ASSERT_TRUE(Files::WriteAtomic("saves/slot", "shorter"));
    EXPECT_EQ(Files::Read("saves/slot"), "shorter");
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"saves"});
    // Looks inside the subfolder too, since a leftover temporary file beside the target would not
    // show in the listing above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir() / "saves"), {}), 1);
}

TEST_F(FilesTest, InterruptedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(Files::WriteAtomic("PlayerInfo", "old contents"));
    eng::test::ErrorCapture log;
    // Arms a single failure, which the next write uses up; the write after it succeeds again.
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
    // The parent is a plain file, so no folder can be made there.
    EXPECT_FALSE(Files::WriteAtomic("blocker/inside", "x"));
    EXPECT_FALSE(Files::Rename("missing", "elsewhere"));
    EXPECT_FALSE(Files::Copy("missing", "copy"));
    // One error for each of the three failed calls. The count is taken before the lookups below,
    // so it says nothing about whether those log.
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
        // An empty path drops the folder set by the fixture, so the default is worked out from the
        // environment as it stands now.
        Files::SetDataDir({});
        EXPECT_EQ(Files::DataDir(), Dir() / "xdg" / "nightswarm");
    }
    // A relative XDG_DATA_HOME is passed over, which leads to the fallback under HOME.
    eng::test::ScopedEnv relativeXdg("XDG_DATA_HOME", "relative/ignored");
    eng::test::ScopedEnv home("HOME", Dir().c_str());
    Files::SetDataDir({});
    EXPECT_EQ(Files::DataDir(), Dir() / ".local" / "share" / "nightswarm");
}

TEST_F(FilesTest, ARelativeDataDirIsTakenFromTheFolderTheGameStartedIn) {
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(Dir());
    // Read back instead of using Dir(), because the system reports the working folder with
    // symbolic links resolved.
    const std::filesystem::path base = std::filesystem::current_path();
    Files::SetDataDir("reldata");
    // The working folder belongs to the whole process, so it is restored before any check can end
    // the test. The data folder must already be fixed by then.
    std::filesystem::current_path(started);

    EXPECT_EQ(Files::DataDir(), base / "reldata");
    // Paths built on the folder resolve to themselves, not to a folder inside it.
    ASSERT_TRUE(Files::WriteAtomic(Files::DataDir() / "PlayerInfo", "save"));
    EXPECT_EQ(Files::Read(Dir() / "reldata" / "PlayerInfo"), "save");
    EXPECT_EQ(Files::Read(Files::DataDir() / "PlayerInfo"), "save");
}

TEST_F(FilesTest, AskingForTheDataDirOrReadingCreatesNothing) {
    eng::test::ScopedEnv xdg("XDG_DATA_HOME", (Dir() / "xdg").c_str());
    Files::SetDataDir({});
    Files::DataDir();
    EXPECT_EQ(Files::Read("prefs.json"), std::nullopt);
    EXPECT_EQ(eng::Prefs::GetInt("MusicOn", 1), 1);
    EXPECT_FALSE(std::filesystem::exists(Dir() / "xdg")) << "a folder nobody wrote to";

    // The first write is what creates the folder, with its missing parents.
    ASSERT_TRUE(Files::WriteAtomic("prefs.json", "{}"));
    EXPECT_TRUE(std::filesystem::is_directory(Dir() / "xdg" / "nightswarm"));
}

TEST_F(FilesTest, PathsThatAreNoRegularFileReadAsNothing) {
    std::filesystem::create_directory(Dir() / "folder");
    // An ordinary blocking open of a pipe waits for a writer, and none exists here, so a read that
    // did not check the file type first could hang the test.
    ASSERT_EQ(::mkfifo((Dir() / "pipe").c_str(), 0600), 0);
    for (const char* name : {"folder", "pipe"}) {
        SCOPED_TRACE(name);
        eng::test::ErrorCapture log;
        EXPECT_EQ(Files::Read(name), std::nullopt);
        // Read logs the refusal. This count comes before ReadAtMost, which leaves reporting to its
        // caller.
        EXPECT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(Files::ReadAtMost(name, 100).status, Files::ReadStatus::NotAFile);
    }
}

TEST_F(FilesTest, ReadAtMostRefusesAFileLargerThanItsCap) {
    ASSERT_TRUE(Files::WriteAtomic("ten", "0123456789"));
    struct Case {
        const char* name;
        std::uintmax_t cap;
        Files::ReadStatus status;
        std::string bytes;
    };
    // The cap is inclusive: ten bytes pass at 10 and are refused at 9, with no partial bytes
    // handed back.
    const Case cases[] = {
        {"ten", 10, Files::ReadStatus::Read, "0123456789"},
        {"ten", 9, Files::ReadStatus::TooLarge, ""},
        {"missing", 10, Files::ReadStatus::Missing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at most " + std::to_string(c.cap));
        eng::test::ErrorCapture log;
        const Files::FileRead read = Files::ReadAtMost(c.name, c.cap);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_TRUE(log.errors.empty()) << "the caller decides what a refused file means";
    }
}

TEST_F(FilesTest, PrepareDataDirCreatesTheFolderOrSaysWhyItCannot) {
    ASSERT_TRUE(Files::WriteAtomic("plain", "a file"));
    struct Case {
        const char* name;
        std::filesystem::path dir;
        bool usable;
    };
    // The order matters: the first case creates a/b, which makes a the existing folder of the
    // second.
    const Case cases[] = {
        {"new nested folder", Dir() / "a" / "b", true},          {"existing folder", Dir() / "a", true},
        {"under a plain file", Dir() / "plain" / "data", false}, {"a plain file", Dir() / "plain", false},
        {"a folder that takes no files", "/proc/self", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files::SetDataDir(c.dir);
        std::string problem;
        EXPECT_EQ(Files::PrepareDataDir(problem), c.usable) << problem;
        if (c.usable) {
            ASSERT_TRUE(std::filesystem::is_directory(c.dir));
            // Folder a rightly holds b, so subfolders are accepted and only a file left by the
            // write check fails.
            for (const auto& entry : std::filesystem::directory_iterator(c.dir))
                EXPECT_TRUE(entry.is_directory()) << "the check left " << entry.path();
        } else {
            EXPECT_NE(problem.find(c.dir.string()), std::string::npos) << problem;
        }
    }
}

}  // namespace

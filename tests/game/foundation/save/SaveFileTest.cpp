/*
 * Checks the save file from its byte layout up to recovery. A payload of encoded entries is packed
 * with a salted digest and written, and the previous file stays as the backup. Loading takes the
 * main file if it is sound and otherwise the backup, and moves a damaged file aside under a new
 * name instead of deleting it. The result names its source, and an error text separates a lost
 * profile from a new one. Tests build each state through saves, renames and raw writes inside a
 * temporary data folder.
 */
#include "game/foundation/save/SaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/Files.h"
#include "game/foundation/log/DefaultLogHelper.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/save/BinaryStream.h"
#include "tests/engine/system/SystemTestSupport.h"

namespace {

// The salt the fixture was made with (tests/fixtures/save/make_fixtures.py).
constexpr std::string_view kSalt = "FixtureSalt0123456789abcdefghijklmnopqrstuvw";

std::string FixtureBytes() {
    return *eng::Files::Read(std::filesystem::path(NS_TEST_FIXTURES) / "save" / "small-profile.bin");
}

SaveFile::Entries FixtureEntries() {
    // Twenty pieces of six characters with 19 bars make 139 bytes. That is above 127, so the
    // length prefix of this value takes two 7-bit groups, while the short values need one. The
    // empty last value covers a length of 0.
    std::string backpack;
    for (int i = 0; i < 20; ++i) {
        if (i > 0) backpack += '|';
        backpack += std::to_string(1001 + i) + "," + std::to_string(i % 5 + 1);
    }
    return {{"UserId", "12345"},
            {"UserName", "J\u00e4ger"},
            {"CoinsNum", "250"},
            {"EnergyTime", "1700000000"},
            {"CurrentGameTime2", "12.5"},
            {"Backpack", backpack},
            {"ItemData", ""}};
}

// A payload of one entry.
std::string Payload(const std::string& name) {
    return SaveFile::EncodeEntries({{"UserName", name}});
}

class SaveFileTest : public eng::test::TempDataDirTest {
  protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        Log::SetHelper(std::make_unique<DefaultLogHelper>());
    }
    void TearDown() override {
        Log::SetHelper(nullptr);
        TempDataDirTest::TearDown();
    }

    // Relative, so it resolves inside the temporary data folder.
    std::filesystem::path path = "PlayerInfo";
    std::string Bytes(const std::filesystem::path& file) const {
        // The placeholder lets a missing file show up as a plain mismatch in a comparison.
        return eng::Files::Read(file).value_or("<none>");
    }
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> names;
        for (const std::string& name : FilesInDir())
            if (name.find(".damaged-") != std::string::npos) names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveFileTest, WritesTheLayoutByteForByte) {
    // The layout is tested in both directions against stored bytes, because a writer and reader
    // that changed together would still agree with each other.
    const std::string payload = SaveFile::EncodeEntries(FixtureEntries());
    ASSERT_TRUE(SaveFile::Save(path, payload, kSalt));
    EXPECT_EQ(Bytes(path), FixtureBytes());

    std::string problem;
    const auto unpacked = SaveFile::Unpack(FixtureBytes(), kSalt, problem);
    ASSERT_TRUE(unpacked) << problem;
    EXPECT_EQ(SaveFile::DecodeEntries(*unpacked), FixtureEntries());
}

TEST_F(SaveFileTest, AnotherSaltIsRejected) {
    std::string problem;
    // The salt goes into the digest, so intact bytes read with another salt look the same as
    // altered ones.
    EXPECT_FALSE(SaveFile::Unpack(FixtureBytes(), "OtherSalt0123456789abcdefghijklmnopqrstuvwxy", problem));
    EXPECT_EQ(problem, "the digest does not match");
}

TEST_F(SaveFileTest, EachSaveKeepsThePreviousFileAsTheBackup) {
    ASSERT_TRUE(SaveFile::Save(path, Payload("first"), kSalt));
    ASSERT_TRUE(SaveFile::Save(path, Payload("second"), kSalt));
    EXPECT_EQ(Bytes(path), SaveFile::Pack(Payload("second"), kSalt));
    EXPECT_EQ(Bytes(SaveFile::BackupPath(path)), SaveFile::Pack(Payload("first"), kSalt));

    const SaveFile::Loaded loaded = SaveFile::Load(path, kSalt);
    EXPECT_EQ(loaded.source, SaveFile::Source::Main);
    EXPECT_EQ(loaded.payload, Payload("second"));
}

TEST_F(SaveFileTest, AFailedSaveLeavesTheFileAndItsBackupAsTheyWere) {
    eng::test::ErrorCapture errors;
    ASSERT_TRUE(SaveFile::Save(path, Payload("older"), kSalt));
    ASSERT_TRUE(SaveFile::Save(path, Payload("kept"), kSalt));
    // Two good saves come first so that main and backup differ. The failing third save must then
    // leave "older" as the backup: had "kept" already moved there, the main file would be gone.
    eng::Files::FailNextWriteBeforeRenameForTesting();
    EXPECT_FALSE(SaveFile::Save(path, Payload("lost"), kSalt));

    EXPECT_EQ(Bytes(SaveFile::BackupPath(path)), SaveFile::Pack(Payload("older"), kSalt));
    const SaveFile::Loaded loaded = SaveFile::Load(path, kSalt);
    EXPECT_EQ(loaded.source, SaveFile::Source::Main);
    EXPECT_EQ(loaded.payload, Payload("kept"));
    // Just the start of the line is compared, since the reason for the failure follows it.
    EXPECT_TRUE(std::any_of(errors.errors.begin(), errors.errors.end(), [](const std::string& line) {
        return line.rfind("Error saving file: PlayerInfo: ", 0) == 0;
    }));
}

TEST_F(SaveFileTest, TemporariesOfSavesKilledHalfWayAreRemovedAtLoad) {
    ASSERT_TRUE(SaveFile::Save(path, Payload("kept"), kSalt));
    // A leftover temporary is a dot, the save's name, another dot and exactly six characters. The
    // lookalikes each break one part of that: three or seven characters, no leading dot, or
    // another file's name.
    for (const char* left : {".PlayerInfo.a1B2c3", ".PlayerInfo.ZZZZZZ"})
        ASSERT_TRUE(eng::Files::WriteAtomic(left, "half a save"));
    // Names that only look alike belong to someone else.
    for (const char* other : {".PlayerInfo.bak", ".PlayerInfo.a1B2c3d", "PlayerInfo.a1B2c3", ".Other.a1B2c3"})
        ASSERT_TRUE(eng::Files::WriteAtomic(other, "not ours"));

    EXPECT_EQ(SaveFile::Load(path, kSalt).payload, Payload("kept"));
    std::vector<std::string> names = FilesInDir();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".Other.a1B2c3", ".PlayerInfo.a1B2c3d", ".PlayerInfo.bak",
                                               "PlayerInfo", "PlayerInfo.a1B2c3"}));
}

TEST_F(SaveFileTest, AFolderInTheSavesPlaceIsSetAsideAndTheBackupLoaded) {
    ASSERT_TRUE(SaveFile::Save(path, Payload("backup payload"), kSalt));
    ASSERT_TRUE(eng::Files::Rename(path, SaveFile::BackupPath(path)));
    // The folder has content, which makes it possible to check that it was moved whole. Once it is
    // out of the way, the path is free for the next save.
    std::filesystem::create_directories(Dir() / path / "inside");

    const SaveFile::Loaded loaded = SaveFile::Load(path, kSalt);
    EXPECT_EQ(loaded.source, SaveFile::Source::Backup);
    EXPECT_EQ(loaded.payload, Payload("backup payload"));
    ASSERT_EQ(AsideFiles().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(Dir() / AsideFiles()[0] / "inside"));
    ASSERT_TRUE(SaveFile::Save(path, Payload("next"), kSalt));
    EXPECT_EQ(SaveFile::Load(path, kSalt).payload, Payload("next"));
}

TEST_F(SaveFileTest, ACrashBetweenKeepingTheBackupAndWritingLoadsTheBackup) {
    ASSERT_TRUE(SaveFile::Save(path, Payload("last good"), kSalt));
    ASSERT_TRUE(eng::Files::Rename(path, SaveFile::BackupPath(path)));  // where such a crash leaves it

    // A missing main file does not yet mean a new profile: the backup is tried first. Source::None
    // with an empty error is left for the case where neither exists, as the next test shows.
    const SaveFile::Loaded loaded = SaveFile::Load(path, kSalt);
    EXPECT_EQ(loaded.source, SaveFile::Source::Backup);
    EXPECT_EQ(loaded.payload, Payload("last good"));
}

TEST_F(SaveFileTest, NoFileAtAllIsANewProfileWithoutAnError) {
    const SaveFile::Loaded loaded = SaveFile::Load(path, kSalt);
    EXPECT_EQ(loaded.source, SaveFile::Source::None);
    EXPECT_EQ(loaded.error, "");
}

// One way to spoil a file: apply takes the bytes of a good file and returns what is written in its
// place. Some ways ignore the input and return bytes of their own.
struct Damage {
    const char* name;
    std::function<std::string(std::string)> apply;
};

// Overwrites four bytes in place, in the writer's own integer encoding, so the later offsets do
// not move.
std::string WithInt32At(std::string bytes, std::size_t offset, std::int32_t value) {
    BinaryWriter writer;
    writer.Int32(value);
    bytes.replace(offset, 4, writer.bytes());
    return bytes;
}

std::string WithBitsFlippedAt(std::string bytes, std::size_t offset, char bits) {
    // XOR with a non-zero mask is certain to change the byte, and at() throws if the file is too
    // short to hold that offset.
    bytes.at(offset) ^= bits;
    return bytes;
}

// The offsets follow the file layout: the digest length at 0, the 20-byte digest from 4, the
// payload length at 24 and the payload from 28. Cutting to 12 bytes therefore ends inside the
// digest. The oversized file keeps its good bytes and adds zeros until it is one byte past the
// cap. The last way has a valid digest but announces five entries and holds none, so a loader that
// trusted the digest alone would accept it.
const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"flipped payload byte", [](std::string b) { return WithBitsFlippedAt(b, 30, 0x01); }},
        {"flipped digest byte",
         [](std::string b) { return WithBitsFlippedAt(b, 10, static_cast<char>(0x80)); }},
        {"truncated in the payload", [](std::string b) { return b.substr(0, b.size() - 7); }},
        {"truncated in the digest", [](std::string b) { return b.substr(0, 12); }},
        {"payload length past the end", [](std::string b) { return WithInt32At(b, 24, 0x7FFFFFFF); }},
        {"negative payload length", [](std::string b) { return WithInt32At(b, 24, -1); }},
        {"digest length 16", [](std::string b) { return WithInt32At(b, 0, 16); }},
        {"empty file", [](std::string) { return std::string(); }},
        {"whole but past the size cap",
         [](std::string b) { return b + std::string(SaveFile::kMaxFileBytes + 1 - b.size(), '\0'); }},
        {"entries past the end under a matching digest",
         [](std::string) { return SaveFile::Pack(std::string("\x01\0\0\0\x05\0\0\0", 8), kSalt); }},
    };
    return damages;
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideAndTheBackupLoaded) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        eng::test::ErrorCapture errors;
        // Two saves put "backup payload" into the backup and "main payload" into the main file,
        // and just the latter is damaged.
        ASSERT_TRUE(SaveFile::Save(path, Payload("backup payload"), kSalt));
        ASSERT_TRUE(SaveFile::Save(path, Payload("main payload"), kSalt));
        const std::string damaged = damage.apply(Bytes(path));
        ASSERT_TRUE(eng::Files::WriteAtomic(path, damaged));

        const SaveFile::Loaded loaded = SaveFile::Load(path, kSalt);
        EXPECT_EQ(loaded.source, SaveFile::Source::Backup);
        EXPECT_EQ(loaded.payload, Payload("backup payload"));
        EXPECT_EQ(errors.errors.size(), 2u);  // set aside, backup loaded

        // Saving on from the backup never touches the damaged bytes.
        ASSERT_TRUE(SaveFile::Save(path, Payload("next"), kSalt));
        const std::vector<std::string> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Bytes(aside[0]), damaged);
        EXPECT_EQ(SaveFile::Load(path, kSalt).payload, Payload("next"));

        // Each way of damage needs an empty folder, or files set aside earlier would spoil the
        // count of one.
        for (const std::string& name : FilesInDir())
            eng::Files::Remove(name);
    }
}

TEST_F(SaveFileTest, ADamagedFileWithoutAGoodBackupGivesAnErrorAndStaysWhole) {
    for (const Damage& damage : Damages()) {
        for (const bool damagedBackup : {false, true}) {
            SCOPED_TRACE(std::string(damage.name) + (damagedBackup ? ", damaged backup" : ", no backup"));
            const std::string damaged = damage.apply(FixtureBytes());
            ASSERT_TRUE(eng::Files::WriteAtomic(path, damaged));
            if (damagedBackup) {
                ASSERT_TRUE(eng::Files::WriteAtomic(SaveFile::BackupPath(path), "junk"));
            }

            const SaveFile::Loaded loaded = SaveFile::Load(path, kSalt);
            EXPECT_EQ(loaded.source, SaveFile::Source::None);
            // The error text is what tells this result from a new profile, which also reports
            // Source::None.
            EXPECT_NE(loaded.error, "");
            EXPECT_FALSE(eng::Files::Exists(path));
            const std::vector<std::string> aside = AsideFiles();
            // An unreadable backup is set aside as well, which makes two files.
            ASSERT_EQ(aside.size(), damagedBackup ? 2u : 1u);
            std::vector<std::string> kept;
            for (const std::string& name : aside)
                kept.push_back(Bytes(name));
            // The names do not say which file was the main one, so the damaged bytes are looked
            // for among all that were kept.
            EXPECT_NE(std::find(kept.begin(), kept.end(), damaged), kept.end());

            for (const std::string& name : FilesInDir())
                eng::Files::Remove(name);
        }
    }
}

TEST_F(SaveFileTest, PayloadCountsAndLengthsAreCheckedBeforeUse) {
    struct Case {
        const char* name;
        std::string payload;
    };
    // The explicit lengths here and below are needed because the bytes contain zeros, at which a
    // plain literal would end.
    const std::string header = std::string("\x01\0\0\0", 4);
    // Each payload stops or lies at a different point. "\x09Use" promises a nine-byte name and
    // brings three. An int32 length fits in five 7-bit groups, so a sixth is refused, and FF FF FF
    // FF 0F decodes to 0xFFFFFFFF, above the int32 maximum. The last one ends after the name "X".
    const std::vector<Case> cases = {
        {"no count", header},
        {"count beyond the bytes", header + std::string("\xFF\xFF\xFF\x7F", 4)},
        {"negative count", header + std::string("\xFF\xFF\xFF\xFF", 4)},
        {"name past the end", header + std::string("\x01\0\0\0\x09Use", 8)},
        {"length of six groups", header + std::string("\x01\0\0\0\x80\x80\x80\x80\x80\x01", 10)},
        {"length above the int32 range", header + std::string("\x01\0\0\0\xFF\xFF\xFF\xFF\x0F", 9)},
        {"value missing", header + std::string("\x01\0\0\0\x01X", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The type matters: a count of 0x7FFFFFFF used for an allocation could fail with some
        // other exception, and that would not pass.
        EXPECT_THROW(SaveFile::DecodeEntries(c.payload), BinaryReader::Error);
    }
}

}  // namespace

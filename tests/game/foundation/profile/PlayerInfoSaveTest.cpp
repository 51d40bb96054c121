/*
 * Exercises the profile's save file from first start through saving, loading, damage and recovery.
 * Values travel as named text entries, which are encoded into a payload and packed behind a salted
 * digest; the fixture's helpers walk that path in both directions so that tests can inspect or
 * forge a file. Entries owned by managers come in through registered callbacks or an owner
 * function that creates the manager when needed. RestoreInitialValues stands in for a restart: it
 * clears the profile in memory, so that what LoadData then shows must come from disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/Digest.h"
#include "engine/system/Files.h"
#include "engine/testing/TestApp.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/save/BinaryStream.h"
#include "game/foundation/save/SaveFile.h"
#include "tests/game/foundation/profile/ProfileTestSupport.h"

namespace {

using Key = PlayerInfo::Key;

// A manager as the later ones are made: a plain singleton, created on first use, whose
// constructor puts its record into the save.
class GuideManagerDouble {
  public:
    // The pointer is set only after the constructor returns, so the constructor must not call
    // Instance() itself or it would recurse.
    static GuideManagerDouble& Instance() {
        if (!instance) instance = std::make_unique<GuideManagerDouble>();
        return *instance;
    }
    GuideManagerDouble() {
        // Registration may call the reader at once with text already loaded from the file. That
        // works here because record is initialized before the constructor body runs, so stored
        // text replaces the default and not the other way round.
        PlayerInfo::Instance().RegisterEntry(
            Key::GuideData, [this] { return record; }, [this](std::string_view text) { record = text; });
    }

    std::string record = "guide default";
    static inline std::unique_ptr<GuideManagerDouble> instance;
};

class ProfileSaveTest : public ProfileTest {
  protected:
    // Both callbacks of the double capture its this pointer, so the entries are unregistered
    // before the instance is destroyed. The owner function is cleared as well, or a later test
    // could create the manager again through it.
    ~ProfileSaveTest() override {
        for (Key key : {Key::CurrentGameTime2, Key::MonsterData, Key::GuideData})
            profile.UnregisterEntry(key);
        profile.SetEntryOwner(Key::GuideData, {});
        GuideManagerDouble::instance.reset();
    }

    // The entries of the file on disk, in file order.
    SaveFile::Entries StoredEntries() const {
        std::string problem;
        // An absent file is treated as empty text, and problem carries the reason for a failed
        // unpack into the test output.
        const auto payload = SaveFile::Unpack(eng::Files::Read(profile.GetSavePath()).value_or(""),
                                              ConfigResourceRoot::kTestSalt, problem);
        EXPECT_TRUE(payload) << problem;
        return payload ? SaveFile::DecodeEntries(*payload) : SaveFile::Entries{};
    }

    // Returns nullopt for an entry that is not in the file, which keeps it apart from an entry
    // stored with empty text.
    std::optional<std::string> Stored(std::string_view name) const {
        for (const auto& [entry, text] : StoredEntries()) {
            if (entry == name) return text;
        }
        return std::nullopt;
    }

    // Packs the entries with the same salt the profile uses, so a test can load names and values
    // that the profile would not write itself.
    void WriteFile(const SaveFile::Entries& entries) const {
        eng::Files::WriteAtomic(profile.GetSavePath(), SaveFile::Pack(SaveFile::EncodeEntries(entries),
                                                                      ConfigResourceRoot::kTestSalt));
    }

    // A loaded profile with a few values, saved once.
    void StartSavedProfile() {
        profile.LoadData();
        profile.AddCoins(120);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(profile.SaveData());
    }

    std::vector<std::filesystem::path> SetAside() const {
        std::vector<std::filesystem::path> found;
        for (const auto& file : std::filesystem::directory_iterator(dataDir)) {
            if (file.path().filename().string().find(".damaged-") != std::string::npos)
                found.push_back(file.path());
        }
        return found;
    }
};

TEST_F(ProfileSaveTest, FirstStartMakesANewProfileThatSavesLater) {
    eng::testing::LogCapture log;
    profile.LoadData();
    EXPECT_TRUE(log.Contains("PlayerInfo InitNew 000000000000"));
    EXPECT_TRUE(log.Contains("SaveData don't load data 000000"));
    // Creating a new profile writes nothing; the file appears with the first explicit save.
    EXPECT_FALSE(eng::Files::Exists(profile.GetSavePath()));
    EXPECT_EQ(profile.EnergyNum(), 30);
    EXPECT_EQ(profile.CoinsNum(), 0);
    EXPECT_TRUE(profile.hasLoadData);

    ASSERT_TRUE(profile.SaveData());
    const auto file = eng::Files::Read(profile.GetSavePath()).value();
    // Layout checked here: bytes 0 to 3 hold the digest length 20, bytes 4 to 23 the SHA-1 digest,
    // bytes 24 to 27 the payload length, and the payload starts at byte 28. The digest covers the
    // salt followed by the payload, in that order.
    BinaryReader header(file);
    EXPECT_EQ(header.Int32(), 20);
    const std::string payload = file.substr(28);
    EXPECT_EQ(BinaryReader(file.substr(24)).Int32(), static_cast<int>(payload.size()));
    const auto digest = eng::Digest::Sha1(std::string(ConfigResourceRoot::kTestSalt) + payload);
    EXPECT_EQ(file.substr(4, 20), std::string(reinterpret_cast<const char*>(digest.data()), 20));
    BinaryReader body(payload);
    EXPECT_EQ(body.Int32(), 1) << "version";
    EXPECT_EQ(body.Int32(), 28) << "the profile's own entries; the battle's and the managers' are left out";
    const auto entries = StoredEntries();
    // Position matters as well as content: UserId comes first and SkillStat last.
    EXPECT_EQ(entries.front(), (std::pair<std::string, std::string>{"UserId", "0"}));
    EXPECT_EQ(entries.back().first, "SkillStat");
}

TEST_F(ProfileSaveTest, SavedValuesLoadBackWithoutEvents) {
    profile.LoadData();
    profile.SetUserId("4242");
    profile.AddGems(7);
    profile.SetEnergyTime(5'000'000'000);
    profile.SetCurrentGameLevel(2);
    profile.SetPlayerExp(150);
    profile.AddEquipAtrrData(PlayerAttrType::Attack, 12.5f);
    profile.AddPlayerUpgradeAttrData(PlayerAttrType::Life, 30);
    profile.SetItemData(31, 2);
    profile.SkillStatDic[1000] = 640;
    profile.SetWearEquip(EquipType::Weapon, std::make_shared<EquipItemData>(31, 3));
    profile.AddEquipToBackpack(std::make_shared<EquipItemData>(104, 1));
    profile.SetCurrentKilled(12);
    // These two entries get a writer but no reader. On loading, the profile takes them in itself,
    // as CurrentGameTime and MonsterDataList.
    profile.RegisterEntry(Key::CurrentGameTime2, [] { return std::string("12.5"); });
    profile.RegisterEntry(Key::MonsterData, [] { return std::string("1,0,0,2.5,101,3,0|0,0,0,0,102,4,50"); });
    ASSERT_TRUE(profile.SaveData());
    EXPECT_EQ(Stored("CurrentGameTime2"), "12.5");
    EXPECT_EQ(Stored("EquipAtrrData"), "Attack,12.5");

    profile.RestoreInitialValues();
    // The listeners are attached after the reset and before the load, so an event raised by
    // LoadData would be caught.
    Raised<int> levels(profile.onPlayerLevelChanged);
    RaisedCount gems(profile.onGemsChanged);
    profile.LoadData();

    EXPECT_TRUE(profile.hasLoadData);
    EXPECT_TRUE(levels.values.empty());
    EXPECT_EQ(gems.count, 0);
    EXPECT_EQ(profile.UserId(), "4242");
    EXPECT_EQ(profile.UserName(), "P4242");
    EXPECT_EQ(profile.GemsNum(), 7);
    EXPECT_EQ(profile.EnergyTime(), 5'000'000'000);
    EXPECT_EQ(profile.CurrentGameLevel(), 2);
    // The 150 experience set above became level 2 with 50 left over, and both parts have to
    // survive the round trip.
    EXPECT_EQ(profile.PlayerLevel(), 2);
    EXPECT_EQ(profile.PlayerExp(), 50);
    EXPECT_FLOAT_EQ(profile.GetEquipAtrrData(PlayerAttrType::Attack), 12.5f);
    EXPECT_FLOAT_EQ(profile.GetPlayerUpgradeAttrData(PlayerAttrType::Life), 30);
    EXPECT_EQ(profile.GetItemData(31), 2);
    EXPECT_EQ(profile.SkillStatDic.at(1000), 640);
    ASSERT_NE(profile.GetWearEquip(EquipType::Weapon), nullptr);
    EXPECT_EQ(profile.GetWearEquip(EquipType::Weapon)->Level, 3);
    ASSERT_EQ(profile.BackpackList.size(), 1u);
    EXPECT_EQ(profile.BackpackList[0]->Id, 104);
    EXPECT_EQ(profile.CurrentKilled(), 12);
    EXPECT_FLOAT_EQ(profile.CurrentGameTime(), 12.5f);
    ASSERT_EQ(profile.MonsterDataList.size(), 2u);
    // The bar separates the two monster records, and the last field of the second one, 50, comes
    // back as its HP.
    EXPECT_EQ(profile.MonsterDataList[1].HP, 50);
}

TEST_F(ProfileSaveTest, EntriesAreMatchedByExactName) {
    // The lower-case userid matches no entry, so the id stays empty. Spaces around 40 are
    // accepted, text that is no number gives 0, and an unknown name is skipped; none of these
    // makes the load fail.
    WriteFile({{"userid", "55"},
               {"UserName", "Ann"},
               {"CoinsNum", " 40 "},
               {"GemsNum", "many"},
               {"Nonsense", "1"}});
    profile.LoadData();
    EXPECT_TRUE(profile.hasLoadData);
    EXPECT_EQ(profile.UserId(), "");
    EXPECT_EQ(profile.UserName(), "Ann");
    EXPECT_EQ(profile.CoinsNum(), 40);
    EXPECT_EQ(profile.GemsNum(), 0);
    // Entries missing from the file leave their start values, here level 1 for both.
    EXPECT_EQ(profile.PlayerLevel(), 1);
    EXPECT_EQ(profile.CurrentSkillEnergyLevel(), 1);
}

TEST_F(ProfileSaveTest, ManagerRecordsPassThroughUntilTheirOwnerRegisters) {
    WriteFile({{"ShopItemData", "shop text"}, {"GuideData", "guide text"}});
    // No owner has registered for these two records, so the profile keeps their text and writes it
    // back unchanged.
    profile.LoadData();
    ASSERT_TRUE(profile.SaveData());
    EXPECT_EQ(Stored("ShopItemData"), "shop text");

    std::string readBack;
    profile.RegisterEntry(
        Key::GuideData, [] { return std::string("guide v2"); },
        [&](std::string_view text) { readBack = text; });
    // The reader has already run by the time RegisterEntry returns. From then on the writer
    // supplies the text, so the next save stores guide v2.
    EXPECT_EQ(readBack, "guide text");
    ASSERT_TRUE(profile.SaveData());
    EXPECT_EQ(Stored("GuideData"), "guide v2");
    EXPECT_EQ(Stored("ShopItemData"), "shop text");
    // The profile's own entries cannot be taken over from outside, and the same holds for
    // SetEntryOwner.
    EXPECT_THROW(profile.RegisterEntry(Key::CoinsNum, [] { return std::string("1"); }), std::logic_error);
}

TEST_F(ProfileSaveTest, AManagerIsCreatedOnFirstUseOfItsEntry) {
    struct Case {
        const char* label;
        SaveFile::Entries file;
        std::string saved;
    };
    const Case cases[] = {
        {"no entry in the file: the manager's default text is written", {{"CoinsNum", "5"}}, "guide default"},
        {"an entry in the file: the manager reads it", {{"GuideData", "guide stored"}}, "guide stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The old callbacks go before the instance they point into. With no instance left, the
        // manager can only come back through the owner function.
        profile.UnregisterEntry(Key::GuideData);
        GuideManagerDouble::instance.reset();
        profile.SetEntryOwner(Key::GuideData, [] { GuideManagerDouble::Instance(); });
        // The file has to be in place before LoadData, since the second case depends on the new
        // manager receiving the stored text.
        WriteFile(c.file);
        profile.RestoreInitialValues();
        profile.LoadData();
        ASSERT_TRUE(profile.SaveData());
        ASSERT_NE(GuideManagerDouble::instance, nullptr);
        EXPECT_EQ(GuideManagerDouble::instance->record, c.saved);
        EXPECT_EQ(Stored("GuideData"), c.saved);
    }
    EXPECT_THROW(profile.SetEntryOwner(Key::CoinsNum, [] {}), std::logic_error);
}

TEST_F(ProfileSaveTest, DamagedFileIsSetAsideAndTheBackupLoads) {
    StartSavedProfile();  // 120 coins
    profile.AddCoins(30);
    ASSERT_TRUE(profile.SaveData());  // 150 coins; the 120 file is the backup now

    struct Case {
        const char* label;
        void (*damage)(std::string& file);
    };
    // Each change trips a different check. Flipping a payload byte keeps all lengths right and
    // only breaks the digest; byte 27 belongs to the payload length and byte 0 to the digest
    // length.
    const Case cases[] = {
        {"one payload byte flipped", [](std::string& file) { file.back() ^= 0x01; }},
        {"cut short", [](std::string& file) { file.resize(file.size() / 2); }},
        {"payload length past the end", [](std::string& file) { file[27] = 0x7F; }},
        {"other digest length", [](std::string& file) { file[0] = 16; }},
    };
    for (const Case& c : cases) {
        const std::string main = profile.GetSavePath();
        // Loading a damaged file moves things around on disk, so both files are kept in memory and
        // written back at the end of the pass.
        const std::string good = eng::Files::Read(main).value();
        const std::string backup = eng::Files::Read(SaveFile::BackupPath(main)).value();
        std::string damaged = good;
        c.damage(damaged);
        eng::Files::WriteAtomic(main, damaged);
        // Leftovers of the previous case are removed so that the count of 1 below refers to this
        // case alone.
        for (const auto& aside : SetAside())
            std::filesystem::remove(aside);

        profile.RestoreInitialValues();
        profile.LoadData();
        EXPECT_TRUE(profile.hasLoadData) << c.label;
        EXPECT_EQ(profile.CoinsNum(), 120) << c.label << ": the previous good file";
        const auto aside = SetAside();
        ASSERT_EQ(aside.size(), 1u) << c.label;
        EXPECT_EQ(eng::Files::Read(aside[0]), damaged) << c.label << ": kept as it was";

        // Put things back for the next case.
        eng::Files::WriteAtomic(main, good);
        eng::Files::WriteAtomic(SaveFile::BackupPath(main), backup);
    }
}

TEST_F(ProfileSaveTest, WithoutAGoodCopyTheSessionIsNotSaved) {
    StartSavedProfile();
    std::string file = eng::Files::Read(profile.GetSavePath()).value();
    file.back() ^= 0x01;
    eng::Files::WriteAtomic(profile.GetSavePath(), file);
    // Without the backup there is nothing to fall back on, and the load has to fail.
    std::filesystem::remove(SaveFile::BackupPath(profile.GetSavePath()));

    profile.RestoreInitialValues();
    eng::testing::LogCapture log;
    profile.LoadData();
    EXPECT_TRUE(log.Contains("PlayerInfo LoadData Error:"));
    EXPECT_FALSE(profile.hasLoadData);
    // Energy is 0 and not the 30 of a new profile: a damaged file must not be mistaken for a first
    // start.
    EXPECT_EQ(profile.EnergyNum(), 0);
    // SaveData refuses while hasLoadData is false, so an empty session cannot replace the player's
    // progress.
    EXPECT_FALSE(profile.SaveData());
    ASSERT_EQ(SetAside().size(), 1u);
    EXPECT_EQ(eng::Files::Read(SetAside()[0]), file) << "the damaged file is never overwritten";
}

TEST_F(ProfileSaveTest, HostileCountsAndLengthsFailTheLoad) {
    struct Case {
        const char* label;
        std::string payload;
    };
    // Both writers begin with version 1. The first then claims 0x7FFFFFFF entries and ends; the
    // second announces one entry, whose name length the cases append.
    BinaryWriter hugeCount;
    hugeCount.Int32(1);
    hugeCount.Int32(0x7FFFFFFF);
    BinaryWriter hugeString;
    hugeString.Int32(1);
    hugeString.Int32(1);
    // A length is stored in groups of seven bits, the high bit meaning that another byte follows.
    // FF FF FF FF 0F therefore sets all 32 bits, and the next case runs on into a sixth byte. The
    // literal "\x05" stands apart from "ab" because a and b are hex digits and would be read as
    // part of the escape.
    const Case cases[] = {
        {"entry count far beyond the payload", hugeCount.bytes()},
        {"string length of five full groups", hugeString.bytes() + "\xFF\xFF\xFF\xFF\x0F"},
        {"string length of six bytes", hugeString.bytes() + "\x80\x80\x80\x80\x80\x01"},
        {"string longer than what is left", hugeString.bytes() + "\x05" + "ab"},
    };
    for (const Case& c : cases) {
        // Pack adds a matching digest, so these files get past that check and it is the decoding
        // that must reject them.
        eng::Files::WriteAtomic(profile.GetSavePath(),
                                SaveFile::Pack(c.payload, ConfigResourceRoot::kTestSalt));
        profile.RestoreInitialValues();
        eng::testing::LogCapture log;
        profile.LoadData();
        EXPECT_TRUE(log.Contains("PlayerInfo LoadData Error:")) << c.label;
        EXPECT_FALSE(profile.hasLoadData) << c.label;
    }
}

TEST_F(ProfileSaveTest, EnergySpentFromFullIsInTheFileAtOnce) {
    profile.LoadData();  // a new profile: 30 energy
    // There is no SaveData call here: spending from the full 30 writes the file by itself, with 25
    // energy and the current time.
    profile.RemoveEnergy(5);
    EXPECT_EQ(Stored("EnergyNum"), "25");
    EXPECT_EQ(Stored("EnergyTime"), std::to_string(kNow));
}

TEST_F(ProfileSaveTest, PreferencesLiveOutsideTheFile) {
    EXPECT_TRUE(profile.MusicOn());
    EXPECT_TRUE(profile.AudioOn());
    profile.SetMusicOn(false);
    EXPECT_FALSE(profile.MusicOn());
    EXPECT_TRUE(profile.AudioOn());

    EXPECT_EQ(profile.Ratetimes(), 0);
    profile.SetRatetimes(1);
    EXPECT_EQ(profile.Ratetimes(), 1);

    EXPECT_FALSE(profile.HasShownRatePopupToday());
    profile.SetHasShownRatePopupToday(true);
    EXPECT_TRUE(profile.HasShownRatePopupToday());
    profile.SetHasShownRatePopupToday(false);
    EXPECT_TRUE(profile.HasShownRatePopupToday()) << "setting false does nothing";
    // A step of 86400 seconds is one whole day, so the date changes whatever the starting hour.
    clock.Advance(86400);
    EXPECT_FALSE(profile.HasShownRatePopupToday());
    // None of the setters above may have created the save file.
    EXPECT_FALSE(eng::Files::Exists(profile.GetSavePath()));
}

}  // namespace

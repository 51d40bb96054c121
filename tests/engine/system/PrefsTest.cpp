/*
 * Checks that settings reach prefs.json and come back after a reload, and that bad keys, bad text
 * or a bad file cost as little as possible. Reload is the step that makes a test look at the
 * stored file instead of the values in memory. Each test has its own data folder, so they share no
 * settings.
 */
#include "engine/system/Prefs.h"

#include <gtest/gtest.h>

#include "tests/engine/system/SystemTestSupport.h"

namespace {

using eng::Files;
using eng::Prefs;
using PrefsTest = eng::test::TempDataDirTest;

TEST_F(PrefsTest, ValuesSurviveAReload) {
    Prefs::SetInt("MusicOn", 0);
    Prefs::SetInt("Ratetimes", -7);
    Prefs::SetString("hasShownRatePopupToday", "2026-12-27 中");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("MusicOn", 1), 0);
    EXPECT_EQ(Prefs::GetInt("Ratetimes"), -7);
    EXPECT_EQ(Prefs::GetString("hasShownRatePopupToday"), "2026-12-27 中");
    EXPECT_TRUE(Files::Exists("prefs.json"));
}

TEST_F(PrefsTest, MissingDeletedAndMistypedKeysGiveTheDefault) {
    Prefs::SetString("name", "text");
    Prefs::SetInt("count", 3);
    // A key of the other type is treated like an absent one; nothing is converted.
    EXPECT_EQ(Prefs::GetInt("name", 5), 5);
    EXPECT_EQ(Prefs::GetString("count", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("absent", 9), 9);
    EXPECT_TRUE(Prefs::HasKey("count"));
    Prefs::DeleteKey("count");
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("count"));
    EXPECT_TRUE(Prefs::HasKey("name"));
}

TEST_F(PrefsTest, DamagedFileIsSetAsideAndSettingsStartEmpty) {
    // Well-formed JSON, so only its length, 1,048,576 padding characters plus the rest, can get it
    // refused.
    const std::string settingsPastOneMegabyte =
        "{\"MusicOn\": 0, \"padding\": \"" + std::string(1 << 20, 'x') + "\"}";
    for (const std::string& damaged : {std::string("{\"MusicOn\": 0,"), settingsPastOneMegabyte}) {
        // Keeps a failure message from printing a megabyte.
        SCOPED_TRACE(damaged.substr(0, 20));
        ASSERT_TRUE(Files::WriteAtomic("prefs.json", damaged));
        eng::test::ErrorCapture log;
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("MusicOn", 1), 1);
        EXPECT_FALSE(log.errors.empty());
        const std::vector<std::string> names = FilesInDir();
        // A single file means the damaged one was renamed, not copied, with its bytes kept.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("prefs.json.damaged-", 0), 0u) << names[0];
        EXPECT_EQ(Files::Read(names[0]), damaged);
        Prefs::SetInt("AudioOn", 0);
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("AudioOn", 1), 0);
        // The next round again expects exactly one file.
        for (const std::string& name : FilesInDir())
            Files::Remove(name);
    }
}

TEST_F(PrefsTest, TextThatIsNotUtf8IsRefusedWithoutHarmingTheFile) {
    Prefs::SetInt("kept", 1);
    eng::test::ErrorCapture log;
    Prefs::SetString("bad", "\xff\xfe");
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(Prefs::HasKey("bad"));
    // Saving again proves that the refused text did not stay behind and spoil later writes.
    Prefs::SetInt("later", 2);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    EXPECT_EQ(Prefs::GetInt("later"), 2);
}

}  // namespace

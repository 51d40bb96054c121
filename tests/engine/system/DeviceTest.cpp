/*
 * Covers what the game asks of the machine: its language, which addresses may go to the browser, a
 * lasting device id, the version and the screen size. Language tests change environment variables
 * through scoped helpers, and the id tests run on a temporary data folder, so both leave the
 * surroundings as they were. The id cases switch the data folder several times to show that the id
 * belongs to the folder and not to the process.
 */
#include "engine/system/Device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/engine/system/SystemTestSupport.h"

namespace {

using eng::Device;
using eng::SystemLanguage;

TEST(Device, ParsesLocaleNames) {
    // The language part must be exactly two letters, in either case, ending at the string's end or
    // at a separator, so "eng" is not English. For Chinese, the region or script picks the
    // variant, and a bare "zh" stays undecided.
    const struct {
        const char* locale;
        SystemLanguage expected;
    } cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"EN_gb@euro", SystemLanguage::English},
        {"de_DE.UTF-8", SystemLanguage::Other},
        {"eng", SystemLanguage::Other},
        {"C", SystemLanguage::Other},
        {"", SystemLanguage::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Device::ParseLanguage(c.locale), c.expected) << '"' << c.locale << '"';
    }
}

TEST(Device, LanguageTakesTheFirstSetVariable) {
    // An empty variable counts as unset, so the search moves on from LC_ALL to LC_MESSAGES, and
    // LANG comes last.
    eng::test::ScopedEnv all("LC_ALL", "");
    eng::test::ScopedEnv messages("LC_MESSAGES", "zh_TW.UTF-8");
    eng::test::ScopedEnv lang("LANG", "en_US.UTF-8");
    EXPECT_EQ(Device::Language(), SystemLanguage::ChineseTraditional);
    {
        eng::test::ScopedEnv override("LC_ALL", "zh_CN.UTF-8");
        EXPECT_EQ(Device::Language(), SystemLanguage::ChineseSimplified);
    }
    // A null value unsets the variable. This helper is destroyed before the earlier one for the
    // same name, so the original value is what finally returns.
    eng::test::ScopedEnv noMessages("LC_MESSAGES", nullptr);
    EXPECT_EQ(Device::Language(), SystemLanguage::English);
}

TEST(Device, OnlyWebAddressesMayBeOpened) {
    for (const char* url : {"https://example.com/page?a=1", "http://example.com", "HTTPS://EXAMPLE.COM"}) {
        EXPECT_TRUE(Device::IsOpenableUrl(url)) << url;
    }
    // Every address refused here never reaches xdg-open, so this test starts no browser.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "mailto:a@b.c",
                            "", "http://", "https:///path", "httpx://example.com", "https://a b.com",
                            "https://example.com/\n--help", " https://example.com"}) {
        EXPECT_FALSE(Device::IsOpenableUrl(url)) << url;
        EXPECT_FALSE(Device::OpenURL(url)) << url;
    }
}

using DeviceIdTest = eng::test::TempDataDirTest;

TEST_F(DeviceIdTest, MadeOnceAndKeptInTheDataFolder) {
    const std::string id = Device::DeviceId();
    EXPECT_EQ(id.size(), 36u);
    // In the 8-4-4-4-12 layout of a UUID, index 14 is the first character of the third group,
    // which holds the version.
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(Device::DeviceId(), id);
    EXPECT_EQ(eng::Files::Read("device_id"), id + "\n");

    // Another data folder with a stored id gets that id; anything else stored there gets a fresh one.
    const std::string stored = "0f1e2d3c-4b5a-4978-8a9b-aabbccddeeff";
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> store;
        bool kept;
    };
    // The oversized file starts with a valid id but is 36 + 1 + 4096 = 4133 bytes long, so its
    // size alone rules it out.
    const Case cases[] = {
        {"a stored id", [&](const auto& file) { eng::Files::WriteAtomic(file, stored + "\n"); }, true},
        {"not an id", [](const auto& file) { eng::Files::WriteAtomic(file, "not an id"); }, false},
        {"an id in a file past 4 KB",
         [&](const auto& file) { eng::Files::WriteAtomic(file, stored + "\n" + std::string(4096, ' ')); },
         false},
        {"a folder in its place", [](const auto& file) { std::filesystem::create_directories(file); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = Dir() / c.name;
        // Stored before the switch, so the id is already there when the new folder is first asked
        // for one.
        c.store(folder / "device_id");
        eng::Files::SetDataDir(folder);
        const std::string got = Device::DeviceId();
        EXPECT_EQ(got == stored, c.kept);
        // Also shows that the id of the first folder is not carried over.
        EXPECT_NE(got, id);
        EXPECT_EQ(got.size(), 36u);
    }
}

TEST(Device, ReportsTheBuildsVersionAndTheDefaultScreen) {
    EXPECT_EQ(Device::AppVersion(), "0.1.0");
    EXPECT_EQ(Device::ScreenWidth(), 720);
    EXPECT_EQ(Device::ScreenHeight(), 1280);
}

}  // namespace

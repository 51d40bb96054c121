/*
 * Checks text lookup through the static Localization functions, backed by a manager that reads a
 * small fixture table. The fixture sets the locale, starts an app and adds the manager, in that
 * order, because the language is taken from the locale. Other tests build their own app to cover a
 * missing manager, a missing table and each locale. The last one checks duration texts made with
 * the localized units.
 */
#include "game/foundation/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/util/TimeUtil.h"
#include "game/foundation/util/Utils.h"
#include "tests/engine/system/SystemTestSupport.h"

namespace {

const char* const kFixtureRoot = NS_TEST_FIXTURES "/localization";

// An English manager woken in a headless app over the fixture table.
class LocalizationManagerTest : public ::testing::Test {
  protected:
    // Runs after both members below are constructed, so the locale is set and the app is up when
    // the manager is added.
    LocalizationManagerTest() {
        eng::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    }

    // The device language comes from the locale variables.
    eng::test::ScopedEnv locale_{"LC_ALL", "en_US.UTF-8"};
    // Declared after the locale, so the app starts with the variable set and is gone before it is
    // restored.
    eng::testing::TestApp app_{kFixtureRoot};
};

TEST_F(LocalizationManagerTest, LooksUpEnglishTexts) {
    EXPECT_EQ(Localization::GetString("Hello"), "Hello");
    // This text holds a real line break from a quoted cell, whereas the next one holds a backslash
    // and an n, which lookup leaves alone.
    EXPECT_EQ(Localization::GetString("Lines"), "one\ntwo");
    EXPECT_EQ(Localization::GetString("Escaped"), "keep\\nthis") << "backslash-n is the label's business";
    EXPECT_EQ(Localization::GetString("Braces"), "{keep} this") << "no values, no formatting";
    EXPECT_EQ(Localization::GetString("Key"), "English") << "a header row is a row like any other";
}

TEST_F(LocalizationManagerTest, FormatsWithOneOrTwoValues) {
    EXPECT_EQ(Localization::GetString("Coins", 5), "5 coins");
    // The values may differ in type: a number and a string fill the same pattern.
    EXPECT_EQ(Localization::GetString("Range", 1, "10"), "from 1 to 10");
    // A missing key comes back as it is, whether one or two values are passed.
    EXPECT_EQ(Localization::GetString("missing", 5), "missing");
    EXPECT_EQ(Localization::GetString("missing", 5, 6), "missing");
}

TEST_F(LocalizationManagerTest, MalformedPatternShowsTheTextAndLogs) {
    eng::testing::LogCapture log;
    // A pattern that cannot be filled is returned raw. The first has an unclosed brace, the second
    // asks for two values and gets one; each logs once, which makes the count of 2.
    EXPECT_EQ(Localization::GetString("Broken", 5), "{0 coins");
    EXPECT_EQ(Localization::GetString("TooMany", 5), "{0} and {1}");
    EXPECT_EQ(log.Count("does not fit"), 2);
}

TEST_F(LocalizationManagerTest, KeysWithoutTextShowTheKey) {
    // The capture begins after the manager was created and still has to see the duplicate-key
    // message, so the table is read at the first lookup, not when the manager wakes.
    eng::testing::LogCapture log;
    EXPECT_EQ(Localization::GetString("OnlyKey"), "OnlyKey");
    EXPECT_EQ(Localization::GetString("missing"), "missing");
    EXPECT_EQ(Localization::GetString("Hello"), "Hello") << "the first row of a key wins";
    EXPECT_TRUE(log.Contains("Null ref in key : OnlyKey"));
    EXPECT_TRUE(log.Contains("KEY ALLREADY EXISTS = Hello"));
    EXPECT_FALSE(log.Contains("[@comment]"));
}

TEST(Localization, WithoutManagerKeysShowThemselves) {
    eng::testing::TestApp app(kFixtureRoot);
    EXPECT_EQ(Localization::GetString("Hello"), "Hello");
    // Without a manager there is no pattern to fill, so the value is ignored and the bare key
    // returned.
    EXPECT_EQ(Localization::GetString("Coins", 5), "Coins");
    EXPECT_EQ(Localization::GetLanguageType(), LanguageType::English);
}

TEST(Localization, MissingTableFailsTheFirstLookupOnly) {
    eng::testing::TestApp app(NS_TEST_FIXTURES "/no-such-folder");
    eng::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    // The first lookup throws because the table cannot be read. The failure is not repeated: the
    // second lookup returns "Hello" as the key itself, since no text was loaded.
    EXPECT_THROW(Localization::GetString("Hello"), LocalizationLoadError);
    EXPECT_EQ(Localization::GetString("Hello"), "Hello");
}

TEST(Localization, LanguageFollowsTheSystemLanguage) {
    struct Case {
        const char* locale;
        LanguageType language;
        const char* hello;
    };
    // Only Chinese locales leave English. TW and HK select the traditional variant, and a bare zh
    // the simplified one. Both variants read the same Chinese column, hence the same greeting.
    const std::vector<Case> cases = {
        {"en_US.UTF-8", LanguageType::English, "Hello"},
        {"fr_FR.UTF-8", LanguageType::English, "Hello"},
        {"C", LanguageType::English, "Hello"},
        {"zh", LanguageType::ChineseSimplified, "你好"},
        {"zh_CN.UTF-8", LanguageType::ChineseSimplified, "你好"},
        {"zh_TW.UTF-8", LanguageType::ChineseTraditional, "你好"},
        {"zh_HK", LanguageType::ChineseTraditional, "你好"},
    };
    for (const Case& c : cases) {
        // Locale, app and manager are made anew for each case, in this order, since a manager
        // takes its language from the locale in force. Leaving the block undoes them in reverse.
        eng::test::ScopedEnv locale("LC_ALL", c.locale);
        eng::testing::TestApp app(kFixtureRoot);
        eng::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
        EXPECT_EQ(Localization::GetLanguageType(), c.language) << c.locale;
        EXPECT_EQ(Localization::GetString("Hello"), c.hello) << c.locale;
    }
    EXPECT_EQ(LanguageFor(eng::SystemLanguage::Other), LanguageType::English);
}

}  // namespace

TEST_F(LocalizationManagerTest, DurationTextsUseTheLocalizedUnits) {
    EXPECT_EQ(Utils::GetMSTime2(45), "45s");
    // 125 seconds are 2 * 60 + 5.
    EXPECT_EQ(Utils::GetMSTime2(125), "2m5s");
    EXPECT_EQ(TimeUtil::GetHMTime(300), "05m");
    // 7500 seconds are 2 * 3600 + 5 * 60. Both parts are padded to two digits, and the case of 300
    // above shows that zero hours are left out.
    EXPECT_EQ(TimeUtil::GetHMTime(7500), "02h05m");
}

/*
 * Tests how the host's JSON configuration picks a distribution channel and what that channel
 * offers: sharing, privacy, rating and the privacy page. Each ChannelManager reads the
 * configuration from the installed bridge when it is constructed and looks its id up in the
 * channel table. Most tests therefore install a bridge with a fixed reply and build a new manager,
 * against a table packed with the test salt. One test covers the shared instance, and the last one
 * uses the shipped assets instead of the test rows.
 */
#include "game/platform/channel/ChannelManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/system/Device.h"
#include "engine/testing/TestApp.h"
#include "game/foundation/config/ConfigChannel.h"
#include "game/foundation/config/IntegritySalt.h"
#include "game/foundation/config/IntegritySettings.h"
#include "game/foundation/config/TableEnvelope.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/platform/sdk/VelorinSdkManager.h"
#include "tests/game/foundation/config/ConfigTestSupport.h"

namespace {

// A bridge whose sole answer of its own is the configuration text, returned exactly as given so
// that malformed replies reach the parser.
struct ConfiguredHost : VelorinSdkManager {
    explicit ConfiguredHost(std::string config) : config(std::move(config)) {}
    std::string GetAllDataConfig() override { return config; }
    std::string config;
};

// Three channel rows: 3 with privacy only, 101 with everything, 102 with sharing and rating.
class ChannelManagerTest : public ::testing::Test {
  protected:
    // The table is packed and initialised before a manager is built, since the offers are looked
    // up in its rows.
    ChannelManagerTest() {
        const std::string body = ConfigResourceRoot::FixtureBody("../channel/ConfigChannel.json");
        root.Write("Configs/ConfigChannel.txt", TableEnvelope::Pack(body, ConfigResourceRoot::kTestSalt));
        ConfigChannel::Init();
    }
    ~ChannelManagerTest() override { VelorinSdkManager::SetInstance(nullptr); }

    // The bridge goes in first because the constructor reads it; a manager built earlier would not
    // see the new reply.
    ChannelManager ReadHost(std::string config) {
        VelorinSdkManager::SetInstance(std::make_unique<ConfiguredHost>(std::move(config)));
        return ChannelManager();
    }

    ConfigResourceRoot root;
    eng::testing::LogCapture log;
};

// One host reply and what must follow from it; warned tells whether the manager logs a message of
// its own.
struct HostReply {
    const char* config;
    int channelId;
    bool share;
    bool privacy;
    const char* rateUrl;
    bool warned;
};

TEST_F(ChannelManagerTest, HostConfigurationChoosesTheChannelAndItsOffers) {
    // Fallbacks differ by how far reading gets. Empty or unparsable text, or a root that is not an
    // object, gives 9999; an object without the key gives 3; a value that is no whole number gives
    // 0. An id missing from the table, such as 555, is kept but has no offers. Strings and numbers
    // are both accepted, and " 101 " is trimmed to 101.
    const HostReply replies[] = {
        {"", 9999, false, false, "", false},
        {"{}", 3, false, true, "", false},
        {R"({"channel":"102"})", 102, true, false, "https://rate.example/102", false},
        {R"({"channel":101, "other":"x"})", 101, true, true, "https://rate.example/101", false},
        {R"({ "channel":" 101 "})", 101, true, true, "https://rate.example/101", false},
        {R"({"channel":"abc"})", 0, false, false, "", false},
        {R"({"channel":"555"})", 555, false, false, "", false},
        {R"({"channel":101.5})", 0, false, false, "", false},
        {R"({"channel":null})", 0, false, false, "", true},
        {R"({"channel":{"id":101}})", 0, false, false, "", true},
        {R"({"channel":"101")", 9999, false, false, "", true},
        {R"(["channel", 101])", 9999, false, false, "", true},
        {"not json", 9999, false, false, "", true},
    };
    for (const HostReply& reply : replies) {
        SCOPED_TRACE(reply.config);
        // The log is emptied for each reply, as a warning from an earlier one would satisfy the
        // check at the end of the loop.
        log.Clear();
        const ChannelManager channel = ReadHost(reply.config);
        EXPECT_EQ(channel.ChannelId(), reply.channelId);
        EXPECT_EQ(static_cast<int>(channel.Channel()), reply.channelId);
        EXPECT_EQ(channel.ShowShare(), reply.share);
        EXPECT_EQ(channel.ShowPrivacy(), reply.privacy);
        // Rating is offered exactly when the channel has an address for it.
        EXPECT_EQ(channel.ShowRate(), *reply.rateUrl != '\0');
        EXPECT_EQ(channel.RatGames(), reply.rateUrl);
        EXPECT_FALSE(channel.ShowLeadboard() || channel.ShowMoreGames());
        // An id of 0 comes with or without a warning: "abc" and 101.5 are silent, while null and a
        // nested object are logged.
        EXPECT_EQ(log.Contains("ChannelManager:"), reply.warned);
    }
}

// The shared instance keeps the channel of its first use, so replacing the bridge later changes
// nothing. This needs the first Instance() call in the process to happen here, with 102 installed.
TEST_F(ChannelManagerTest, ChannelIsReadOncePerProcess) {
    VelorinSdkManager::SetInstance(std::make_unique<ConfiguredHost>(R"({"channel":"102"})"));
    EXPECT_EQ(ChannelManager::Instance().ChannelId(), 102);
    VelorinSdkManager::SetInstance(std::make_unique<ConfiguredHost>(R"({"channel":"101"})"));
    EXPECT_EQ(ChannelManager::Instance().ChannelId(), 102);
    EXPECT_EQ(log.Count("_channel:102"), 1);
}

TEST_F(ChannelManagerTest, PrivacyPageFollowsTheChannelAndTheLanguage) {
    // The two page addresses come from a settings file, not from the channel table, so channels
    // without a row, such as 1, have a page too.
    root.Write("Settings/ChannelLinks.json",
               R"({"privacyEnglish": "https://p.example/en", "privacyChinese": "https://p.example/zh"})");
    eng::testing::TestApp app;
    auto* localization = eng::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    struct Case {
        const char* config;
        LanguageType language;
        const char* page;
    };
    // Channel 1 follows the language, with simplified Chinese alone leading to the Chinese page;
    // traditional gets the English one. Channel 3 stays English even in simplified Chinese, and 5,
    // 2 and an empty configuration give the Chinese page even in English.
    const Case cases[] = {
        {R"({"channel":1})", LanguageType::English, "https://p.example/en"},
        {R"({"channel":1})", LanguageType::ChineseSimplified, "https://p.example/zh"},
        {R"({"channel":1})", LanguageType::ChineseTraditional, "https://p.example/en"},
        {R"({"channel":3})", LanguageType::ChineseSimplified, "https://p.example/en"},
        {R"({"channel":4})", LanguageType::English, "https://p.example/en"},
        {R"({"channel":5})", LanguageType::English, "https://p.example/zh"},
        {R"({"channel":2})", LanguageType::English, "https://p.example/zh"},
        {"", LanguageType::English, "https://p.example/zh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        localization->languageType = c.language;
        EXPECT_EQ(ReadHost(c.config).PrivacyUrl(), c.page);
    }
}

TEST_F(ChannelManagerTest, DesktopHostGetsTheShippedChannelWithItsLinks) {
    // The order matters: the root must point at the shipped assets before the salt is read from
    // them, and the salt must be set before Init() unpacks the shipped table, which is not packed
    // with the test salt.
    eng::Resources::SetRoot(NS_BUILD_ASSETS);
    IntegritySettings::SetSalt(IntegritySalt::Parse(eng::Resources::ReadText(IntegritySalt::kSettingPath)));
    ConfigChannel::Init();
    // No test bridge is installed here, so the configuration is the default answer of the desktop
    // host.
    const ChannelManager channel;
    EXPECT_EQ(channel.Channel(), ChannelType::TAPTAP);
    EXPECT_TRUE(channel.ShowShare());
    EXPECT_TRUE(channel.ShowRate());
    EXPECT_TRUE(eng::Device::IsOpenableUrl(channel.RatGames()));
    EXPECT_TRUE(eng::Device::IsOpenableUrl(channel.PrivacyUrl()));
    EXPECT_TRUE(eng::Device::IsOpenableUrl(channel.MoreGames()));
}

}  // namespace

/*
 * Works out the publishing channel once, in the constructor, and answers later questions from it.
 * The host's configuration gives an id, which selects both a ConfigChannel row for the flags and
 * rate page and a case in the switches over the link setting. The two are independent: a channel
 * without a row still gets its privacy page.
 */
#include "game/platform/channel/ChannelManager.h"

#include <optional>

#include "engine/system/Log.h"
#include "game/foundation/config/ConfigChannel.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/util/NumberText.h"
#include "game/platform/channel/HostChannelConfig.h"
#include "game/platform/sdk/VelorinSdkManager.h"

ChannelManager& ChannelManager::Instance() {
    static ChannelManager instance;
    return instance;
}

ChannelManager::ChannelManager() {
    Log::Info("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    const std::optional<std::string> text = ReadChannelText(VelorinSdkManager::Instance().GetAllDataConfig());
    // No usable configuration leaves the defaults: channel Test, id 9999, no row and every show
    // flag false.
    if (!text) return;
    // A text that does not parse as a number becomes id 0, which no ChannelType names, so the
    // switches below take their default branch.
    channelId = NumberText::ParseInt(*text).value_or(0);
    eng::Log::Info("_channel:" + *text);
    channel = static_cast<ChannelType>(channelId);
    configChannel = ConfigChannel::GetByKey(channelId);
    if (configChannel) {
        showShare = configChannel->ShowShare == 1;
        showPrivacy = configChannel->ShowPrivacy == 1;
    }
}

bool ChannelManager::ShowRate() const {
    return configChannel ? !configChannel->RateUrl.empty() : showRate;
}

std::string ChannelManager::RatGames() const {
    return configChannel ? configChannel->RateUrl : "";
}

std::string ChannelManager::PrivacyUrl() const {
    switch (channel) {
        case ChannelType::Google:
        case ChannelType::TAPIO:
            return links.privacyEnglish;
        case ChannelType::IOS:
            return Localization::GetLanguageType() == LanguageType::ChineseSimplified ? links.privacyChinese
                                                                                      : links.privacyEnglish;
        // Covers the remaining named channels, IOSCN and Test among them, and any id without a
        // name.
        default:
            return links.privacyChinese;
    }
}

std::string ChannelManager::MoreGames() const {
    switch (channel) {
        case ChannelType::IOS:
        case ChannelType::IOSCN:
            return links.moreGamesIOS;
        case ChannelType::Google:
            return links.moreGamesGoogle;
        case ChannelType::TAPTAP:
            return links.moreGamesTAPTAP;
        case ChannelType::Haoyou:
            return links.moreGamesHaoyou;
        default:
            return "";
    }
}

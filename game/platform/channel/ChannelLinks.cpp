/*
 * Reads the channels' web pages from a JSON setting. Load fetches the text and Parse turns it into
 * links, so Parse also works on a text from elsewhere. Both fall back to a default ChannelLinks,
 * whose strings are all empty.
 */
#include "game/platform/channel/ChannelLinks.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/system/Log.h"
#include "game/foundation/config/MyJsonData.h"

ChannelLinks ChannelLinks::Load() {
    const std::optional<std::string> text = eng::Resources::ReadText(kSettingPath);
    if (!text) {
        eng::Log::Warning(std::string("ChannelLinks: missing setting ") + kSettingPath);
        return {};
    }
    return Parse(*text);
}

ChannelLinks ChannelLinks::Parse(const std::string& text) {
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so takes the warning path below.
    const nlohmann::json setting = nlohmann::json::parse(text, nullptr, false);
    if (!setting.is_object()) {
        eng::Log::Warning(std::string("ChannelLinks: ") + kSettingPath + " is not a JSON object");
        return {};
    }
    // A reference into setting, not a copy, so setting must outlive it.
    const auto& pages = setting.get_ref<const nlohmann::json::object_t&>();
    ChannelLinks links;
    links.privacyEnglish = MyJsonData::GetString(pages, "privacyEnglish");
    links.privacyChinese = MyJsonData::GetString(pages, "privacyChinese");
    links.moreGamesIOS = MyJsonData::GetString(pages, "moreGamesIOS");
    links.moreGamesGoogle = MyJsonData::GetString(pages, "moreGamesGoogle");
    links.moreGamesTAPTAP = MyJsonData::GetString(pages, "moreGamesTAPTAP");
    links.moreGamesHaoyou = MyJsonData::GetString(pages, "moreGamesHaoyou");
    return links;
}

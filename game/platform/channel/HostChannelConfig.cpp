/*
 * Extracts the channel id text from the host's JSON, keeping two cases apart: an unusable
 * configuration gives nothing, while a valid object without the entry gives "3".
 */
#include "game/platform/channel/HostChannelConfig.h"

#include <nlohmann/json.hpp>

#include "engine/system/Log.h"
#include "game/foundation/config/MyJsonData.h"

std::optional<std::string> ReadChannelText(std::string_view configJson) {
    if (configJson.empty()) return std::nullopt;
    const nlohmann::json config = nlohmann::json::parse(configJson, nullptr, false);
    if (!config.is_object()) {
        eng::Log::Warning(
            "ChannelManager: the host configuration is not a JSON object; using the test channel");
        return std::nullopt;
    }
    const auto& entries = config.get_ref<const nlohmann::json::object_t&>();
    const auto channel = entries.find("channel");
    if (channel == entries.end()) return "3";
    // {"channel":101} and {"channel":"101"} both give "101".
    if (channel->second.is_string() || channel->second.is_number()) {
        return MyJsonData::GetString(entries, "channel");
    }
    eng::Log::Warning("ChannelManager: the host configuration's channel is neither a text nor a number");
    // Other kinds are returned as their JSON text, for example "true", so the caller still gets a
    // value instead of falling back to the test channel.
    return channel->second.dump();
}

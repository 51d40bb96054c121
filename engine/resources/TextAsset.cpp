/*
 * Wraps text from Resources::ReadText as an asset, either as it is or parsed as JSON. Missing text
 * gives null without a log line here, while a parse failure is logged, since parsing reports it as
 * a discarded value.
 */
#include "engine/resources/TextAsset.h"

#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace eng {

std::shared_ptr<TextAsset> TextAsset::LoadResource(std::string_view path) {
    auto text = Resources::ReadText(path);
    return text ? std::make_shared<TextAsset>(std::move(*text)) : nullptr;
}

std::shared_ptr<JsonAsset> JsonAsset::LoadResource(std::string_view path) {
    auto text = Resources::ReadText(path);
    if (!text) return nullptr;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("resource \"" + std::string(path) + "\" is not valid JSON");
        return nullptr;
    }
    return std::make_shared<JsonAsset>(std::move(json));
}

}  // namespace eng

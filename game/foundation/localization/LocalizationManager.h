#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/system/Device.h"
#include "game/foundation/localization/LanguageType.h"
#include "game/foundation/localization/TextFormat.h"
#include "game/foundation/util/SceneSingleton.h"

namespace eng {
class Font;
class TextAsset;
}  // namespace eng

// The localization table could not be read; the lookup that found out reports it.
class LocalizationLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Owns the language, its font and the table of texts; lives in the first scene and stays for the
// whole run. The language is fixed when the manager wakes; the texts are read on the first lookup
// and never again.
class LocalizationManager : public SceneSingleton<LocalizationManager> {
  public:
    static constexpr std::string_view kTablePath = "Localization/Localization";

    void Awake() override;

    // The key's text in the current language; the key itself when the table has no text for it.
    // With values, "{0}" and "{1}" in the text are replaced by them; a text whose pattern does not
    // fit the values is logged and shown as it is. The first lookup throws LocalizationLoadError
    // when the table is missing; later ones then answer with their keys.
    std::string GetString(std::string_view key);
    std::string GetString(std::string_view key, const FormatArg& value);
    std::string GetString(std::string_view key, const FormatArg& value1, const FormatArg& value2);

    LanguageType languageType = LanguageType::English;
    eng::SystemLanguage systemLanguage = eng::SystemLanguage::English;
    std::shared_ptr<eng::Font> currentFont;  // null when the language's font is missing
    std::shared_ptr<eng::TextAsset> keysFile;

  private:
    const std::string* FindText(std::string_view key);
    void BuildTexts();
    std::string Formatted(std::string_view key, std::span<const FormatArg> values);

    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using TextMap = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;
    std::optional<TextMap> internal_allTexts;
};

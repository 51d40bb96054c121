/*
 * Awake settles the language and font, and the first lookup parses the table into a map that holds
 * just the column for that language. Plain lookups read the map directly; those with values pass
 * through Formatted, which fills the placeholders. Since the column is picked while the map is
 * built, languageType has to be set before the first lookup, and changing it afterwards leaves the
 * texts as they are.
 */
#include "game/foundation/localization/LocalizationManager.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/system/Log.h"
#include "game/foundation/localization/CSVReader.h"
#include "game/foundation/log/Log.h"

namespace {

constexpr std::string_view kLineTag = "%tag_line%";

// Column 0 holds the key. Both Chinese languages read column 2, so traditional players see the
// same texts as simplified ones.
int TextColumn(LanguageType language) {
    return language == LanguageType::English ? 1 : 2;
}

void ReplaceLineTags(std::string& text) {
    // The search resumes just after the inserted line break: "a%tag_line%b" becomes "a", a break
    // and "b", and goes on at "b".
    for (std::size_t at = text.find(kLineTag); at != std::string::npos; at = text.find(kLineTag, at + 1)) {
        text.replace(at, kLineTag.size(), "\n");
    }
}

}  // namespace

void LocalizationManager::Awake() {
    eng::DontDestroyOnLoad(&gameObject());
    systemLanguage = eng::Device::Language();
    languageType = LanguageFor(systemLanguage);
    currentFont = eng::Resources::Load<eng::Font>(FontPathFor(languageType));
}

std::string LocalizationManager::GetString(std::string_view key) {
    const std::string* text = FindText(key);
    return text ? *text : std::string(key);
}

std::string LocalizationManager::GetString(std::string_view key, const FormatArg& value) {
    return Formatted(key, std::array{value});
}

std::string LocalizationManager::GetString(std::string_view key, const FormatArg& value1,
                                           const FormatArg& value2) {
    return Formatted(key, std::array{value1, value2});
}

std::string LocalizationManager::Formatted(std::string_view key, std::span<const FormatArg> values) {
    const std::string* text = FindText(key);
    if (!text) return std::string(key);
    if (std::optional<std::string> formatted = FormatText(*text, values)) return std::move(*formatted);
    // A translation with a broken placeholder still reads better than no text at all.
    Log::Error("Localization: the text of \"" + std::string(key) + "\" does not fit " +
               std::to_string(values.size()) + " value(s): " + *text);
    return *text;
}

const std::string* LocalizationManager::FindText(std::string_view key) {
    if (!internal_allTexts) BuildTexts();
    const auto it = internal_allTexts->find(key);
    // The pointer leads into the map and stays good because the map is not changed once built.
    return it == internal_allTexts->end() ? nullptr : &it->second;
}

void LocalizationManager::BuildTexts() {
    // Kept even when the table is missing, so only the first lookup reports it.
    internal_allTexts.emplace();
    keysFile = eng::Resources::Load<eng::TextAsset>(kTablePath);
    if (!keysFile)
        throw LocalizationLoadError("the localization table \"" + std::string(kTablePath) + "\" is missing");

    const int column = TextColumn(languageType);
    for (CSVReader::Row& row : CSVReader::SplitCsvGridByRows(keysFile->text())) {
        if (row.empty() || row[0].empty()) continue;
        const std::string& key = row[0];
        // The first row with a text wins. A row skipped below for lack of text stores nothing, so
        // a later row may still supply its key.
        if (internal_allTexts->contains(key)) {
            eng::Log::Error("KEY ALLREADY EXISTS = " + key);
            continue;
        }
        // The size is tested first because rows can be short: "key,Hello," has two cells, so
        // column 2 does not exist and the key will answer with itself.
        if (static_cast<int>(row.size()) <= column || row[column].empty()) {
            eng::Log::Warning("Null ref in key : " + key);
            continue;
        }
        // The column is never 0, so this move leaves the key's cell intact for the insertion
        // below.
        std::string text = std::move(row[column]);
        ReplaceLineTags(text);
        internal_allTexts->emplace(key, std::move(text));
    }
}

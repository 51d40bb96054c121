/*
 * Checks the shipped assets instead of fixtures: each text key the game is known to use must have
 * an English and a Chinese text that accept the values given to them, and each language must have
 * a font. Keys are gathered from a list of names used in code, from columns of the config tables
 * and from labels in the prefab templates. They are merged into one map of key to use, then looked
 * up in the shipped table and formatted with sample values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "game/foundation/localization/CSVReader.h"
#include "game/foundation/localization/LanguageType.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/TextFormat.h"

namespace {

struct Texts {
    std::string english;
    std::string chinese;
};

// The shipped table by key, read with the reader the game uses.
std::map<std::string, Texts> ShippedTexts() {
    // The root has to be set before the table is read, as the resource path is relative to it.
    eng::Resources::SetRoot(NS_BUILD_ASSETS);
    const std::optional<std::string> text = eng::Resources::ReadText(LocalizationManager::kTablePath);
    // Not fatal, because ASSERT cannot be used in a function that returns a value. An unreadable
    // table goes on as empty text, and every key is then reported as missing.
    EXPECT_TRUE(text.has_value());
    std::map<std::string, Texts> texts;
    for (const CSVReader::Row& row : CSVReader::SplitCsvGridByRows(text.value_or(""))) {
        // Emptiness of the row is tested first, since an empty row has no cell 0 to look at.
        if (row.empty() || row[0].empty()) continue;
        EXPECT_FALSE(texts.contains(row[0])) << "key written twice: " << row[0];
        // A short row yields empty texts, which the key test then reports. A repeated key
        // overwrites the earlier one here, but has already failed the check above.
        texts[row[0]] = {row.size() > 1 ? row[1] : "", row.size() > 2 ? row[2] : ""};
    }
    return texts;
}

nlohmann::json TableSource(const std::string& table) {
    std::ifstream file(std::filesystem::path(NS_ASSETS_SOURCE_DIR) / "Configs" / (table + ".json"));
    if (!file) return nlohmann::json::array();  // a table that is not written yet has no keys
    // Text that is not valid JSON throws and fails the test, unlike a file that is absent.
    return nlohmann::json::parse(file);
}

// How a text is used: with how many values, and whether it must show them.
struct Use {
    // With 0 values the text is never formatted and the flag below has no effect.
    int values = 0;
    // When false, a text without a "{" is accepted even though values are passed.
    bool showsValues = true;
};

// The keys the game asks for by name, with the number of values each is formatted with.
const std::map<std::string, int> kCodeKeys = {
    {"Attack", 0},
    {"AwardDesc", 0},
    {"AwardTitle", 0},
    {"BOSSTip", 0},
    {"Cancel", 0},
    {"CoinItemNum", 1},
    {"CoinItemNum2", 1},
    {"ComeSoon", 0},
    {"ContinueGame", 0},
    {"DowngradeEquipSuccess", 0},
    {"EquipFullLevel", 0},
    {"EquipFullLevelTip", 0},
    {"EquipLevelTip", 1},
    {"GameLevelLockTip", 1},
    {"GetRewardTip", 0},
    {"InstallEquip", 0},
    {"LockGameLevelTip", 0},
    {"MaxPlayTime", 1},
    {"MoreMonsterTip", 0},
    {"MovementSpeed", 0},
    {"NoEnoughCoins", 0},
    {"NoEnoughFragment", 0},
    {"NoEnoughGems", 0},
    {"NoVideo", 0},
    {"NormalShopTip", 1},
    {"OK", 0},
    {"PassLevel", 0},
    {"PlayerLevel", 1},
    {"PlayerLevelDesc", 1},
    {"PlayerLevelReward", 0},
    {"QuitConfirmGame", 0},
    {"ReduceDamageSkill", 0},
    {"RemainNum", 1},
    {"ReturnItems", 0},
    {"ShareTip1", 1},
    {"SignDay", 1},
    {"SignDayNum", 1},
    {"SignTotalDay", 1},
    {"SuperShopTip", 1},
    {"Tip", 0},
    {"TipTimesUp", 0},
    {"UnlockTip", 1},
    {"Unload", 0},
    {"hour", 0},
    {"minute", 0},
    {"second", 0},
    // equipment quality names
    {"Normal", 0},
    {"Good", 0},
    {"Epic", 0},
    {"Legend", 0},
    {"Sacred", 0},
};

// Text-key columns of the tables. Skill descriptions are formatted with one value, or two for a
// "|" list in the number column, but only when they hold a "{".
std::map<std::string, Use> TableKeys() {
    const std::map<std::string, std::vector<std::string>> columns = {
        {"ConfigGameLevel", {"Name", "Desc"}},
        {"ConfigItemRes", {"Name"}},
        {"ConfigSkill", {"Name"}},
        {"ConfigEquipRes", {"Name", "Desc"}},
        {"ConfigAttrType", {"Name"}},
        {"ConfigShopItem", {"Name", "Desc"}},
        {"ConfigShopBox", {"Name"}},
        {"ConfigDailyTask", {"Name"}},
        {"ConfigDailyInstance", {"Name", "Desc"}},
    };
    std::map<std::string, Use> keys;
    for (const auto& [table, names] : columns) {
        // A column that a row lacks is read as an empty key. These all land in one entry, which is
        // erased at the end.
        for (const nlohmann::json& row : TableSource(table)) {
            for (const std::string& column : names)
                keys.emplace(row.value(column, std::string()), Use{});
        }
    }
    for (const nlohmann::json& row : TableSource("ConfigSkill")) {
        const std::string num = row.value("Num", std::string());
        // Plain assignment, so this use replaces one entered above for the same key. "10" in the
        // number column means one value, "10|20" two.
        keys[row.value("DESC", std::string())] = {num.find('|') == std::string::npos ? 1 : 2, false};
    }
    keys.erase("");
    return keys;
}

// The keys of the localized labels (UIText) in the shipped templates.
void CollectLabelKeys(const nlohmann::json& node, std::map<std::string, Use>& keys) {
    // Walks the whole tree. A label's own children are visited as well, so nested labels are
    // found; strings and numbers end the descent.
    if (node.is_object()) {
        if (node.value("type", std::string()) == "UIText")
            keys.emplace(node.value("textID", std::string()), Use{});
        for (const auto& [name, child] : node.items())
            CollectLabelKeys(child, keys);
    } else if (node.is_array()) {
        for (const nlohmann::json& child : node)
            CollectLabelKeys(child, keys);
    }
}

std::map<std::string, Use> TemplateKeys() {
    std::map<std::string, Use> keys;
    const std::filesystem::path prefabs = std::filesystem::path(NS_ASSETS_SOURCE_DIR) / "Prefabs";
    // Throws if the folder does not exist, so missing prefabs fail the test and do not pass as
    // having no keys.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefabs)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        CollectLabelKeys(nlohmann::json::parse(file), keys);
    }
    keys.erase("");
    return keys;
}

TEST(ShippedLocalization, EveryKeyHasBothTextsThatFitTheirValues) {
    const std::map<std::string, Texts> texts = ShippedTexts();
    std::map<std::string, Use> keys = TableKeys();
    // merge leaves keys that are already present alone, so a skill description also used on a
    // label keeps its value count from the tables.
    keys.merge(TemplateKeys());
    // Assignment, unlike the merge, overwrites: for a key named in code, the count listed there
    // decides, and its values must show.
    for (const auto& [key, values] : kCodeKeys)
        keys[key] = {values, true};
    // Two samples are enough because no use asks for more than two values. A larger count would
    // make the span below run past the end.
    const std::vector<FormatArg> values = {12, 34};
    for (const auto& [key, use] : keys) {
        const auto it = texts.find(key);
        // Reports the key and goes on, so one run lists all missing keys.
        if (it == texts.end()) {
            ADD_FAILURE() << "no texts for " << key;
            continue;
        }
        for (const std::string& text : {it->second.english, it->second.chinese}) {
            EXPECT_FALSE(text.empty()) << key;
            if (use.values == 0 || (!use.showsValues && text.find('{') == std::string::npos)) continue;
            // Passes only the first values: one for "{0} coins", giving "12 coins", or both.
            const std::span<const FormatArg> given(values.data(), static_cast<std::size_t>(use.values));
            const std::optional<std::string> formatted = FormatText(text, given);
            // Fatal, because the next line reads the result. It ends the whole test at the first
            // text that does not fit.
            ASSERT_TRUE(formatted.has_value()) << key << ": " << text;
            // A result equal to the text means that no placeholder was replaced, so the player
            // would never see the value.
            EXPECT_NE(*formatted, text) << key << " shows none of its values: " << text;
        }
    }
}

TEST(ShippedLocalization, EveryLanguageHasAFont) {
    // Set again here, so that this test also works when it is run alone.
    eng::Resources::SetRoot(NS_BUILD_ASSETS);
    for (LanguageType language :
         {LanguageType::English, LanguageType::ChineseSimplified, LanguageType::ChineseTraditional}) {
        EXPECT_NE(eng::Resources::Load<eng::Font>(FontPathFor(language)), nullptr) << FontPathFor(language);
    }
}

}  // namespace

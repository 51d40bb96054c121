/*
 * One constexpr table ties each id to its name text and template folder, and the lookups below all
 * draw on it. The names are copied at compile time into a second array, in the form the shared
 * name helpers take, so a name and its folder are written in one place. A new screen needs an enum
 * member and a row here; an id without a row gets an empty name and an empty path.
 */
#include "game/foundation/ui/UIID.h"

#include <array>

#include "game/foundation/util/EnumNames.h"

namespace {
struct Screen {
    EnumName<UIID> name;
    const char* folder;  // under Prefabs/UI
};

// The size must equal the number of rows: a row too many does not compile, but a missing one
// leaves a zeroed entry whose name is a null pointer, which TryParse would then compare with.
constexpr std::array<Screen, 35> kScreens{{
    {{UIID::NONEUI, "NONEUI"}, nullptr},
    {{UIID::HomeUI, "HomeUI"}, "Home"},
    {{UIID::InGameUI, "InGameUI"}, "InGame"},
    {{UIID::GameOverUI, "GameOverUI"}, "GameOver"},
    {{UIID::CharacterUI, "CharacterUI"}, "Character"},
    {{UIID::EquipmentUI, "EquipmentUI"}, "Equipment"},
    {{UIID::ImageUI, "ImageUI"}, "Image"},
    {{UIID::GameLevelUI, "GameLevelUI"}, "GameLevel"},
    {{UIID::CharacterAttributeUI, "CharacterAttributeUI"}, "Character"},
    {{UIID::ShopUI, "ShopUI"}, "Shop"},
    {{UIID::SignedUI, "SignedUI"}, "Activity"},
    {{UIID::TaskUI, "TaskUI"}, "Activity"},
    {{UIID::OfflineRewardsUI, "OfflineRewardsUI"}, "Activity"},
    {{UIID::PauseUI, "PauseUI"}, "InGame"},
    {{UIID::SkillDialog, "SkillDialog"}, "InGame"},
    {{UIID::SkillBoxDialog, "SkillBoxDialog"}, "InGame"},
    {{UIID::SkillStatDialog, "SkillStatDialog"}, "InGame"},
    {{UIID::SettingDialog, "SettingDialog"}, "Home"},
    {{UIID::DebugDialog, "DebugDialog"}, "Common"},
    {{UIID::DowngradeDialog, "DowngradeDialog"}, "Equipment"},
    {{UIID::EquipInfoDialog, "EquipInfoDialog"}, "Equipment"},
    {{UIID::ReviveDialog, "ReviveDialog"}, "InGame"},
    {{UIID::CoinBoxDialog, "CoinBoxDialog"}, "InGame"},
    {{UIID::ShopBoxDialog, "ShopBoxDialog"}, "Shop"},
    {{UIID::ShopBoxProbDialog, "ShopBoxProbDialog"}, "Shop"},
    {{UIID::ItemDialog, "ItemDialog"}, "Common"},
    {{UIID::TipDialog, "TipDialog"}, "Common"},
    {{UIID::OkButtonDialog, "OkButtonDialog"}, "Common"},
    {{UIID::YesNoButtonDialog, "YesNoButtonDialog"}, "Common"},
    {{UIID::AwardItemDialog, "AwardItemDialog"}, "Item"},
    {{UIID::AwardItemTipDialog, "AwardItemTipDialog"}, "Item"},
    {{UIID::RateDialog, "RateDialog"}, "Rate"},
    {{UIID::JiasuDialog, "JiasuDialog"}, "Activity"},
    {{UIID::DailyinstanceUI, "DailyinstanceUI"}, "Dailyinstance"},
    {{UIID::EnergyDialog, "EnergyDialog"}, "Energy"},
}};

constexpr std::array<EnumName<UIID>, kScreens.size()> kNames = [] {
    std::array<EnumName<UIID>, kScreens.size()> names{};
    for (std::size_t i = 0; i < kScreens.size(); ++i)
        names[i] = kScreens[i].name;
    return names;
}();
}  // namespace

const char* ToString(UIID id) {
    return NameOf(kNames, id);
}

// On failure out keeps its value. "NONEUI" is a row too, so it parses successfully.
bool TryParse(std::string_view text, UIID& out) {
    return ValueOf(kNames, text, out);
}

// SignedUI has the folder "Activity" and so gives "Prefabs/UI/Activity/SignedUI"; the folder may
// differ from the name.
std::string TemplatePath(UIID id) {
    for (const Screen& screen : kScreens) {
        if (screen.name.value != id) continue;
        if (!screen.folder) return "NONE";
        return std::string("Prefabs/UI/") + screen.folder + "/" + screen.name.name;
    }
    return ToString(id);
}

#pragma once

#include <string>
#include <string_view>

// Every screen and dialog; the value is the member's position.
enum class UIID : int {
    NONEUI = 0,
    HomeUI = 1,
    InGameUI = 2,
    GameOverUI = 3,
    CharacterUI = 4,
    EquipmentUI = 5,
    ImageUI = 6,
    GameLevelUI = 7,
    CharacterAttributeUI = 8,
    ShopUI = 9,
    SignedUI = 10,
    TaskUI = 11,
    OfflineRewardsUI = 12,
    PauseUI = 13,
    SkillDialog = 14,
    SkillBoxDialog = 15,
    SkillStatDialog = 16,
    SettingDialog = 17,
    DebugDialog = 18,
    DowngradeDialog = 19,
    EquipInfoDialog = 20,
    ReviveDialog = 21,
    CoinBoxDialog = 22,
    ShopBoxDialog = 23,
    ShopBoxProbDialog = 24,
    ItemDialog = 25,
    TipDialog = 26,
    OkButtonDialog = 27,
    YesNoButtonDialog = 28,
    AwardItemDialog = 29,
    AwardItemTipDialog = 30,
    RateDialog = 31,
    JiasuDialog = 32,
    DailyinstanceUI = 33,
    EnergyDialog = 34,
};

const char* ToString(UIID id);
bool TryParse(std::string_view text, UIID& out);
// The resource path of the screen's template: "Prefabs/UI/<Folder>/<Name>"; "NONE" for NONEUI.
std::string TemplatePath(UIID id);

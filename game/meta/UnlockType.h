#pragma once

// The home features that open by player level; each value is its ConfigUnlock row id.
enum class UnlockType : int {
    EquipBtn = 1,
    CharacterAttrBtn = 2,
    ShopBtn = 3,
    TaskBtn = 4,
    ShareBtn = 5,
    OfflineBtn = 6,
    DailyInstanceBtn = 7,
    ImageBtn = 8,
};

// The guided buttons of the home screen; each value is its ConfigGuide row id.
enum class GuideType : int {
    GamePlayBtn = 1,
    CharacterAttrBtn = 2,
};

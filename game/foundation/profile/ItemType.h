#pragma once

// Pickup and grant kinds (the item table's ItemType column).
enum class ItemType : int {
    None = 0,
    SkillEnergyItem = 1,
    BoxItem1 = 2,
    BoxItem2 = 3,
    CoinItem = 4,
    LifeItem = 5,
    MagnetItem = 6,
    BombItem = 7,
    EquipItem = 8,
    CoinBoxItem = 9,
    EXPItem = 10,
    GemItem = 11,
    FragmentItem = 12,
    EnergyItem = 13,
    ShopBoxItem = 14,
    ShopSuperBoxItem = 15,
    ReviveItem = 16,
};

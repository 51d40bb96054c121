#pragma once

// What kind of level a ConfigGameLevel row is. Only the main levels earn boxes and unlock.
enum class GameLevelType : int {
    Main = 1,
    CoinInstance = 2,
    EquipInstance = 3,
};

#pragma once

// The floating tip kinds; each value is also the Id of the tip's ConfigTip row.
enum class TipType : int {
    None = 0,
    Narmal = 1,
    Life = 2,
    CriticalHit = 3,
    MoreMonsterTip = 4,
    BOSSTip = 5,
    Coin = 6,
    FlashKill = 7,
};

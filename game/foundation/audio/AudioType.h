#pragma once

// Sound ids. The values are what callers and templates pass; only some have a clip.
enum class AudioType : int {
    None = 0,
    BgMusic = 1,
    BgMusic2 = 2,
    BgMusic3 = 3,
    BgMusic4 = 4,
    BgMusic5 = 5,
    BgMusic6 = 6,
    BgMusic7 = 7,
    ButtonClick = 21,
    ButtonClick2 = 22,
    ButtonClick3 = 23,
    Coin = 30,
    Gun = 31,
    Frisbee = 32,
    Molotov = 33,
    Rocket = 34,
    Walk = 35,
    HitSound = 36,
    Sword = 37,
    WearUnload = 38,
    arrow = 39,
    Pick = 40,
    lottery = 41,
    upgrade = 42,
    award = 43,
    Burst = 44,
    Broad = 45,
    Armor = 46,
    Pick1 = 47,
    Bossdie = 48,
    Warning = 49,
    Skillbomb = 50,
    FireGun = 51,
    Max = 999,
};

// The member's name; "" for a value that is no member.
const char* ToString(AudioType type);

// What a registered sound is for.
enum class AudioBaseType : int { BgMusic = 1, Sound = 2, bg2 = 3, Max = 4 };

/*
 * Gives the text name of an AudioType by looking it up in a fixed table, so that log messages can
 * show names instead of numbers.
 */
#include "game/foundation/audio/AudioType.h"

#include <array>

#include "game/foundation/util/EnumNames.h"

namespace {

// The size is written out and must change with the rows: a new row without a larger size does not
// compile, and a larger size without a row leaves a default entry at the end.
constexpr std::array<EnumName<AudioType>, 34> kNames{{
    {AudioType::None, "None"},
    {AudioType::BgMusic, "BgMusic"},
    {AudioType::BgMusic2, "BgMusic2"},
    {AudioType::BgMusic3, "BgMusic3"},
    {AudioType::BgMusic4, "BgMusic4"},
    {AudioType::BgMusic5, "BgMusic5"},
    {AudioType::BgMusic6, "BgMusic6"},
    {AudioType::BgMusic7, "BgMusic7"},
    {AudioType::ButtonClick, "ButtonClick"},
    {AudioType::ButtonClick2, "ButtonClick2"},
    {AudioType::ButtonClick3, "ButtonClick3"},
    {AudioType::Coin, "Coin"},
    {AudioType::Gun, "Gun"},
    {AudioType::Frisbee, "Frisbee"},
    {AudioType::Molotov, "Molotov"},
    {AudioType::Rocket, "Rocket"},
    {AudioType::Walk, "Walk"},
    {AudioType::HitSound, "HitSound"},
    {AudioType::Sword, "Sword"},
    {AudioType::WearUnload, "WearUnload"},
    {AudioType::arrow, "arrow"},
    {AudioType::Pick, "Pick"},
    {AudioType::lottery, "lottery"},
    {AudioType::upgrade, "upgrade"},
    {AudioType::award, "award"},
    {AudioType::Burst, "Burst"},
    {AudioType::Broad, "Broad"},
    {AudioType::Armor, "Armor"},
    {AudioType::Pick1, "Pick1"},
    {AudioType::Bossdie, "Bossdie"},
    {AudioType::Warning, "Warning"},
    {AudioType::Skillbomb, "Skillbomb"},
    {AudioType::FireGun, "FireGun"},
    {AudioType::Max, "Max"},
}};

}  // namespace

// For a value without a row AudioManager relies on an empty string, not null: it reads the first
// character and prints the number instead.
const char* ToString(AudioType type) {
    return NameOf(kNames, type);
}

#pragma once

#include <string_view>

// The player's two sound switches as the settings dialog stores them ("MusicOn", "AudioOn":
// 1 on, 0 off); both are on until the player turns them off. Read at every request, so a switch
// takes effect from the next sound on.
struct AudioSwitches {
    static constexpr std::string_view kMusicOnKey = "MusicOn";
    static constexpr std::string_view kAudioOnKey = "AudioOn";

    static bool MusicOn();
    static bool AudioOn();
};

#pragma once

// Build switches, fixed at compile time.
struct PlayerData {
    // Turns on info logging and the developer menu.
    static constexpr bool IsDebug = false;
    // Shows the frame counter.
    static constexpr bool OpenFPS = false;
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of the executable.
struct Options {
    bool headless = false;
    int frames = 0;  // 0: until the window is closed (headless needs a count)
    std::filesystem::path assets;
    std::filesystem::path dataDir;
    std::filesystem::path screenshot;
    std::string scene = "LoadingScene";
    // 0: no autoplay; else the level played headless to its settlement.
    int autoplay = 0;
    // Seeds every random draw of the game; without it a seed is drawn (and an autoplay prints it).
    std::optional<std::uint32_t> seed;
    bool help = false;
};

// Parses argv; on a bad option gives nothing and fills error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

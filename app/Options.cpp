/*
 * Turns the argument list into an Options value in one pass from left to right. An option that
 * takes a value consumes the next argument, and a repeated option keeps its last value. The first
 * bad argument ends the pass with a message in error and no Options. Seeing --help does not end
 * it, so a bad option after it still fails.
 */
#include "app/Options.h"

#include <charconv>

namespace {

// A whole number from the whole text; false when anything else is in it or it does not fit.
template <class Number>
bool ParseWhole(const std::string& text, Number& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // For "12x" from_chars succeeds with 12 but stops at the x, so the end check refuses it. Empty
    // text and numbers too large for the type fail through ec.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* const kUsage =
    "usage: nightswarm [options]\n"
    "  --headless          run without a window or sound device\n"
    "  --frames N          run N frames and exit (required with --headless; in a window,\n"
    "                      0 runs until the window is closed)\n"
    "  --assets DIR        where the game's assets are (default: the build's assets)\n"
    "  --data-dir DIR      where the save file and preferences live\n"
    "                      (default: $XDG_DATA_HOME/nightswarm)\n"
    "  --screenshot FILE   write a PNG of the last frame\n"
    "  --scene NAME        start in this scene instead of the loading screen\n"
    "  --autoplay LEVEL    play the level headless to its results, print one JSON line\n"
    "                      and exit (0 once the run is settled)\n"
    "  --seed N            seed every random draw, so that a run can be repeated\n"
    "  --help              show this text\n";

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            // Advances the loop's own index, so the value is not read as an option next. Whatever
            // follows is taken: "--scene --headless" asks for a scene named "--headless".
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!ParseWhole(*v, options.frames) || options.frames < 0) {
                error = "--frames needs a whole number of frames, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--autoplay") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // Zero is refused because in Options it means no autoplay.
            if (!ParseWhole(*v, options.autoplay) || options.autoplay <= 0) {
                error = "--autoplay needs a level number, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            std::uint32_t seed = 0;
            // The unsigned type sets the range: "-1" does not parse and "4294967296" does not fit.
            if (!ParseWhole(*v, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not \"" + *v + "\"";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--assets" || arg == "--data-dir" || arg == "--screenshot" || arg == "--scene") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (arg == "--assets") options.assets = *v;
            if (arg == "--data-dir") options.dataDir = *v;
            if (arg == "--screenshot") options.screenshot = *v;
            if (arg == "--scene") options.scene = *v;
        } else {
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop so the order of the options does not matter. An explicit "--frames 0"
    // is refused like a missing one, while an autoplay ends by itself and help runs nothing.
    if (options.headless && options.frames == 0 && options.autoplay == 0 && !options.help) {
        error = "--headless needs --frames N";
        return std::nullopt;
    }
    return options;
}

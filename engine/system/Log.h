#pragma once

#include <functional>
#include <string_view>

namespace eng {

enum class LogLevel : int { Info = 0, Warning = 1, Error = 2 };

const char* ToString(LogLevel level);

// The platform log. Everything the engine or the game writes ends up in one sink: stderr by
// default, a capture in tests, the host's log writer on a device.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; an empty sink restores the default (stderr).
    static void SetSink(Sink sink);
};

}  // namespace eng

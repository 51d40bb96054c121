/*
 * Hands each message to one process-wide sink, which writes to stderr until it is replaced. The
 * sink is created on first use, so static initialisers elsewhere can log too.
 */
#include "engine/system/Log.h"

#include <cstdio>
#include <utility>

namespace eng {

namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStderr;
    return sink;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) { CurrentSink()(level, message); }

void Log::SetSink(Sink sink) { CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr); }

}  // namespace eng

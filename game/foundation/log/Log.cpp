#include "game/foundation/log/Log.h"

#include <utility>

#include "game/foundation/log/ConsoleLogHelper.h"

std::unique_ptr<ILog>& Log::Writer() {
    // Until the bridge controller picks the writer for the platform, everything is printed.
    static std::unique_ptr<ILog> writer = std::make_unique<ConsoleLogHelper>();
    return writer;
}

void Log::SetHelper(std::unique_ptr<ILog> writer) {
    Writer() = std::move(writer);
}

void Log::Info(std::string_view text) {
    if (auto& writer = Writer()) writer->Info(text);
}

void Log::Warning(std::string_view text) {
    if (auto& writer = Writer()) writer->Warning(text);
}

void Log::Error(std::string_view text) {
    if (auto& writer = Writer()) writer->Error(text);
}

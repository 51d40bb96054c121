/*
 * Forwards each level to the matching engine log call, testing Log::IsEnable every time, so a
 * toggle applies from the next line.
 */
#include "game/foundation/log/ConsoleLogHelper.h"

#include "engine/system/Log.h"
#include "game/foundation/log/Log.h"

void ConsoleLogHelper::Error(std::string_view text) {
    if (Log::IsEnable) eng::Log::Error(text);
}

void ConsoleLogHelper::Info(std::string_view text) {
    if (Log::IsEnable) eng::Log::Info(text);
}

void ConsoleLogHelper::Warning(std::string_view text) {
    if (Log::IsEnable) eng::Log::Warning(text);
}

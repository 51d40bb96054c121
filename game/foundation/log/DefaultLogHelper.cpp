/*
 * Writes errors whatever the state of Log::IsEnable, info only while it is on, and nothing for
 * warnings.
 */
#include "game/foundation/log/DefaultLogHelper.h"

#include "engine/system/Log.h"
#include "game/foundation/log/Log.h"

void DefaultLogHelper::Error(std::string_view text) {
    eng::Log::Error(text);
}

void DefaultLogHelper::Info(std::string_view text) {
    if (Log::IsEnable) eng::Log::Info(text);
}

void DefaultLogHelper::Warning(std::string_view) {}

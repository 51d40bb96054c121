/*
 * Forwards each analytics report to the host after writing it to the game log, so the log line
 * precedes whatever the host call does.
 */
#include "game/platform/sdk/EventManager.h"

#include "game/foundation/log/Log.h"
#include "game/platform/sdk/VelorinSdkManager.h"

void EventManager::DataReport(const std::string& action, const std::string& param1,
                              const std::string& param2) {
    Log::Info([&] { return "[DataReport] action:" + action + "/param1:" + param1 + "/param2:" + param2; });
    VelorinSdkManager::Instance().DataReport(action, param1, param2);
}

#pragma once

#include "game/foundation/log/ILog.h"

// The writer off devices: every level goes to the platform log, and only while Log::IsEnable.
class ConsoleLogHelper : public ILog {
  public:
    void Error(std::string_view text) override;
    void Info(std::string_view text) override;
    void Warning(std::string_view text) override;
};

#pragma once

#include "game/foundation/log/ILog.h"

// The writer on devices: a release build still reports errors there, while info needs
// Log::IsEnable and warnings are dropped.
class DefaultLogHelper : public ILog {
  public:
    void Error(std::string_view text) override;
    void Info(std::string_view text) override;
    void Warning(std::string_view text) override;
};

#pragma once

#include <string_view>

// A writer behind the Log facade: decides per level whether and where a line goes.
class ILog {
  public:
    virtual ~ILog() = default;
    virtual void Error(std::string_view text) = 0;
    virtual void Info(std::string_view text) = 0;
    virtual void Warning(std::string_view text) = 0;
};

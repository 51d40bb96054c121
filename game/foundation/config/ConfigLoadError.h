#pragma once

#include <stdexcept>
#include <string>

// A data table or a setting that could not be loaded: missing resource, bad checksum, malformed
// JSON, a duplicate row id. Raised to whoever asked for the data; nothing is cached, so the next
// lookup reads the resource again.
class ConfigLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

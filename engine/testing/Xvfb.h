#pragma once

#include <sys/types.h>
#include <string>

namespace eng::testing {

// A private X server for a test, on the first display number nobody uses; stopped with it.
class Xvfb {
  public:
    Xvfb() = default;
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    ~Xvfb();

    // Empty on success, else why no server could start (for the test's skip message).
    std::string Start();
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace eng::testing

#pragma once

#include <cstdint>

namespace eng {

// Frame time, set by the application loop. Inside FixedUpdate deltaTime() is the fixed step.
class Time {
  public:
    static float deltaTime() { return delta_; }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static std::uint64_t frameCount() { return frameCount_; }

    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 5;

  private:
    friend class Application;
    static inline float delta_ = 0;
    static inline double time_ = 0;
    static inline std::uint64_t frameCount_ = 0;
};

}  // namespace eng

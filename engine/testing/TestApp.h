#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/system/Log.h"

namespace eng::testing {

// Collects everything logged while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
};

// A headless application for tests: the engine's modules without a window or sound device,
// seeded random, assets from the given root, stepped by frames or seconds on a virtual clock.
class TestApp {
  public:
    explicit TestApp(std::filesystem::path assetRoot = {}, std::uint32_t seed = 1);
    ~TestApp();

    Application& app() { return *app_; }
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);

  private:
    std::unique_ptr<Application> app_;
};

}  // namespace eng::testing

/*
 * Lets a test own a headless application and read back its log. A TestApp creates the application,
 * seeds the random source, clears the asset cache and then advances through Frame with a fixed dt,
 * while a LogCapture routes log lines into its own list until it is destroyed.
 */
#include "engine/testing/TestApp.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/Random.h"

namespace eng::testing {

LogCapture::LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // The sink holds this, so it must be replaced before lines_ goes away.
    Log::SetSink({});
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

TestApp::TestApp(std::filesystem::path assetRoot, std::uint32_t seed)
    : app_(CreateApplication(RuntimeOptions{.headless = true})) {
    Random::Seed(seed);
    if (!assetRoot.empty()) Resources::SetRoot(std::move(assetRoot));
    Resources::ClearCache();
}

TestApp::~TestApp() = default;

void TestApp::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        app_->Frame(dt);
}

void TestApp::StepSeconds(float seconds, float dt) {
    // Rounds to whole frames: 0.1 s at 1/60 s gives 6, where truncating a quotient just below 6
    // would give 5.
    int frames = static_cast<int>(std::lround(seconds / dt));
    StepFrames(std::max(frames, 0), dt);
}

}  // namespace eng::testing

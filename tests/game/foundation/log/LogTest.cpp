/*
 * Drives the static Log facade with different writers behind it and compares what arrives at the
 * far end. The two stock writers end in the platform log, which the fixture captures through a
 * sink, while RecordingWriter keeps its lines itself. The writer and the enable flag are static
 * state that outlives a test, which is why the fixture restores both.
 */
#include "game/foundation/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/system/Log.h"
#include "game/foundation/log/ConsoleLogHelper.h"
#include "game/foundation/log/DefaultLogHelper.h"

namespace {

struct Line {
    eng::LogLevel level;
    std::string text;
    bool operator==(const Line&) const = default;
};

// Captures the platform log and puts the facade back to its start-up state afterwards.
class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view text) {
            platform.push_back({level, std::string(text)});
        });
    }
    void TearDown() override {
        // The sink captures this, so it has to be replaced before the fixture is destroyed.
        eng::Log::SetSink({});
        Log::SetHelper(std::make_unique<ConsoleLogHelper>());
        Log::IsEnable = true;
    }

    void LogEachLevel() {
        Log::Info("i");
        Log::Warning("w");
        Log::Error("e");
    }

    std::vector<Line> platform;
};

using eng::LogLevel;

TEST_F(LogTest, StartsWithConsoleWriterPrintingEverything) {
    LogEachLevel();
    EXPECT_EQ(platform,
              (std::vector<Line>{{LogLevel::Info, "i"}, {LogLevel::Warning, "w"}, {LogLevel::Error, "e"}}));
}

TEST_F(LogTest, WritersGateEachLevel) {
    struct Case {
        const char* writer;
        bool enabled;
        std::vector<Line> expected;
    };
    // Disabled, the default writer still passes errors and the console writer passes nothing.
    // Enabled, the default writer still drops warnings.
    const std::vector<Case> cases = {
        {"default", false, {{LogLevel::Error, "e"}}},
        {"default", true, {{LogLevel::Info, "i"}, {LogLevel::Error, "e"}}},
        {"console", false, {}},
        {"console", true, {{LogLevel::Info, "i"}, {LogLevel::Warning, "w"}, {LogLevel::Error, "e"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.writer) + (c.enabled ? " enabled" : " disabled"));
        platform.clear();
        if (std::string(c.writer) == "default") {
            Log::SetHelper(std::make_unique<DefaultLogHelper>());
        } else {
            Log::SetHelper(std::make_unique<ConsoleLogHelper>());
        }
        Log::IsEnable = c.enabled;
        LogEachLevel();
        EXPECT_EQ(platform, c.expected);
    }
}

// Holds a reference, so the vector must outlive the last line logged through this writer.
struct RecordingWriter : ILog {
    explicit RecordingWriter(std::vector<std::string>& lines) : lines(lines) {}
    void Error(std::string_view text) override { lines.push_back("E:" + std::string(text)); }
    void Info(std::string_view text) override { lines.push_back("I:" + std::string(text)); }
    void Warning(std::string_view text) override { lines.push_back("W:" + std::string(text)); }
    std::vector<std::string>& lines;
};

TEST_F(LogTest, FacadePassesEveryLevelToTheInstalledWriterUngated) {
    std::vector<std::string> lines;
    Log::SetHelper(std::make_unique<RecordingWriter>(lines));
    // Ready-made text arrives even with the flag off, which shows that gating belongs to the stock
    // writers and not to the facade.
    Log::IsEnable = false;
    LogEachLevel();
    EXPECT_EQ(lines, (std::vector<std::string>{"I:i", "W:w", "E:e"}));
    EXPECT_TRUE(platform.empty());
}

TEST_F(LogTest, NoWriterMeansNothingHappens) {
    Log::SetHelper(nullptr);
    LogEachLevel();
    // The deferred overload has to cope with a missing writer as well.
    Log::Info([] { return std::string("built"); });
    EXPECT_TRUE(platform.empty());
}

TEST_F(LogTest, DeferredInfoIsBuiltOnlyWhenEnabled) {
    std::vector<std::string> lines;
    Log::SetHelper(std::make_unique<RecordingWriter>(lines));
    int built = 0;
    auto text = [&] {
        ++built;
        return "count " + std::to_string(built);
    };

    // The flag is checked before the callable runs, so a disabled call builds no string. The first
    // enabled call therefore yields count 1.
    Log::IsEnable = false;
    Log::Info(text);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(lines.empty());

    Log::IsEnable = true;
    Log::Info(text);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"I:count 1"}));
}

}  // namespace

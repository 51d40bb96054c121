/*
 * Gives the system tests isolated surroundings: a temporary data folder, a record of logged
 * errors, and environment variables that return to their old values. Each helper changes
 * process-wide state when it starts and undoes it when it ends, so tests using them must not run
 * in parallel threads.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace eng::test {

// Points the data folder at a fresh temporary folder for one test and removes it afterwards.
class TempDataDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ns-system-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer, and
        // the path is taken only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        Files::SetDataDir(dir_);
    }
    void TearDown() override {
        Files::SetDataDir({});
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& Dir() const { return dir_; }

    // Lists the top level only, subfolders included, in no fixed order.
    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

  private:
    std::filesystem::path dir_;
};

// Collects error lines of the platform log while alive.
class ErrorCapture {
  public:
    ErrorCapture() {
        // The sink holds this object's address, hence no copying. The destructor clears the sink
        // instead of restoring an earlier one, so keep one capture alive at a time.
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) errors.emplace_back(message);
        });
    }
    ~ErrorCapture() { Log::SetSink({}); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::vector<std::string> errors;
};

// Sets or unsets one environment variable for a scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change, since setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) previous_ = old;
        Set(value);
    }
    ~ScopedEnv() { Set(previous_ ? previous_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void Set(const char* value) {
        if (value) {
            ::setenv(name_.c_str(), value, 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    std::string name_;
    // Empty when the variable was unset, which differs from set to an empty string.
    std::optional<std::string> previous_;
};

}  // namespace eng::test

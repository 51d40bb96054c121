#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Event.h"
#include "engine/system/FakeClock.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "tests/game/foundation/config/ConfigTestSupport.h"

// A fresh profile over the small tables of tests/fixtures/profile (player levels, skill-energy
// levels, characters, game levels), an empty data folder, a fake wall clock and a seeded
// random source.
class ProfileTest : public ::testing::Test {
  protected:
    static constexpr std::int64_t kNow = 1'700'000'000;

    ProfileTest();
    ~ProfileTest() override;

    PlayerInfo& profile = PlayerInfo::Instance();
    std::filesystem::path dataDir;  // empty for each test; the save file and preferences go here
    eng::FakeClock clock{kNow};

  private:
    ConfigResourceRoot root_;
};

// What an event was raised with while the recorder lives.
template <class T>
class Raised {
  public:
    explicit Raised(eng::Event<T>& event)
        : event_(event), token_(event.Add([this](T value) { values.push_back(value); })) {}
    ~Raised() { event_.Remove(token_); }

    std::vector<T> values;

  private:
    eng::Event<T>& event_;
    eng::EventToken token_;
};

// How often an event without an argument was raised while the recorder lives.
class RaisedCount {
  public:
    explicit RaisedCount(eng::Event<>& event) : event_(event), token_(event.Add([this] { ++count; })) {}
    ~RaisedCount() { event_.Remove(token_); }

    int count = 0;

  private:
    eng::Event<>& event_;
    eng::EventToken token_;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/battle/autoplay/ForcedLevelUps.h"

namespace eng {
class Application;
}

// What a played level came to, as the run stood when it settled.
struct AutoplaySummary {
    int level = 0;
    std::uint32_t seed = 0;
    bool won = false;
    float gameTime = 0;
    int kills = 0;
    int coins = 0;
    // The character's level in the run: one more than the level-ups it took.
    int playerLevel = 0;
    std::int64_t frames = 0;
    std::string digest;

    // One line of JSON with the keys level, seed, outcome ("win" or "loss"), gameTime, kills,
    // coins, playerLevel, frames and digest, in that order.
    std::string JsonLine() const;
};

// A level of the main scene (loaded in the application, with the profile it plays from) played by
// the AutoPlayer to its settlement, one fixed battle step a frame, on the application's virtual
// clock: nothing of it depends on the wall clock.
class AutoplayRun {
  public:
    // Play time past the level's own before a run counts as stuck: the boss, a revive, dialogs.
    static constexpr float kMarginSeconds = 300;

    // The profile read from the data folder, the main scene loaded, woken and started, and the
    // skill book's lines read: what the loading and home screens leave behind, without their
    // screens. False with the reason when there is no main scene.
    static bool OpenMainScene(eng::Application& app, std::string& error);

    explicit AutoplayRun(eng::Application& app);
    ~AutoplayRun();
    AutoplayRun(const AutoplayRun&) = delete;
    AutoplayRun& operator=(const AutoplayRun&) = delete;

    // Starts a run of the level with the HUD open; false with the reason when the level has no
    // row or the scene no battle.
    bool Start(int level, std::string& error);
    // A test's setting: the level-ups from now on take the offers of these types in turn
    // (ForcedLevelUps) in place of the first offer.
    void ForceLevelUps(std::vector<SkillType> order) { forced_.emplace(std::move(order)); }
    // One frame, then the player's answer to it; false once the run is settled.
    bool Step();
    // Steps to the settlement: what the run came to, or nothing with the reason when it did not
    // settle within the level's time and the margin.
    std::optional<AutoplaySummary> Finish(std::string& error);

    std::int64_t frames() const { return frames_; }
    bool settled() const { return settled_.has_value(); }

  private:
    void OnRunSettling();
    std::string StuckReason() const;

    eng::Application& app_;
    int level_ = 0;
    float levelSeconds_ = 0;
    std::int64_t frames_ = 0;
    std::optional<AutoplaySummary> settled_;
    std::optional<ForcedLevelUps> forced_;
    eng::EventToken settling_;
};

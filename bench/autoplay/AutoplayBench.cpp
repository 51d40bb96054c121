// The first level played by the autoplay from a new profile, headless, on the shipped main scene,
// tables and templates, as `nightswarm --autoplay 1` plays it: the wall time of the whole run
// against the play time it covers (every frame is one fixed battle step). Prints the run's JSON
// line, then "autoplay level <n>: <x> times real time".
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameComponents.h"
#include "engine/core/Time.h"
#include "engine/render/SortingLayers.h"
#include "engine/system/Files.h"
#include "engine/testing/TestApp.h"
#include "game/battle/autoplay/AutoplayRun.h"

namespace {

constexpr int kLevel = 1;
constexpr std::uint32_t kSeed = 7;

}  // namespace

int main() {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("ns_autoplay_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dataDir);
    eng::Files::SetDataDir(dataDir);

    eng::testing::TestApp app{NS_BUILD_ASSETS, kSeed};
    RegisterGameComponents();
    eng::SortingLayers::Set({"Default", "Map", "Item", "Monster", "Player", "Effect", "Tips"});
    std::string error;
    if (!AutoplayRun::OpenMainScene(app.app(), error)) {
        std::fprintf(stderr, "autoplay bench: %s\n", error.c_str());
        return 1;
    }

    AutoplayRun run(app.app());
    const auto start = std::chrono::steady_clock::now();
    std::optional<AutoplaySummary> summary;
    if (run.Start(kLevel, error)) summary = run.Finish(error);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(dataDir);
    if (!summary) {
        std::fprintf(stderr, "autoplay bench: %s\n", error.c_str());
        return 1;
    }
    summary->seed = kSeed;
    const double played = static_cast<double>(run.frames()) * eng::Time::kFixedDeltaTime;
    std::printf("%s\n", summary->JsonLine().c_str());
    std::printf(
        "played %.1f s in %.2f s of wall time (%lld frames, %.1f us a frame; goal: at least 60 times)\n",
        played, wall, static_cast<long long>(run.frames()), wall * 1e6 / static_cast<double>(run.frames()));
    std::printf("autoplay level %d: %.1f times real time\n", kLevel, played / wall);
    return 0;
}

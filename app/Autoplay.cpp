/*
 * Opens the main scene, starts the level and finishes it, sharing one error string; the summary
 * stays empty unless every step succeeds.
 */
#include "app/Autoplay.h"

#include <cstdio>
#include <optional>
#include <string>

#include "engine/system/Log.h"
#include "game/battle/autoplay/AutoplayRun.h"

int RunAutoplay(eng::Application& app, int level, std::uint32_t seed) {
    std::string error;
    std::optional<AutoplaySummary> summary;
    if (AutoplayRun::OpenMainScene(app, error)) {
        AutoplayRun run(app);
        if (run.Start(level, error)) summary = run.Finish(error);
    }
    if (!summary) {
        eng::Log::Error("autoplay: " + error);
        return 3;
    }
    // Filled in here because the run is never handed the seed.
    summary->seed = seed;
    std::puts(summary->JsonLine().c_str());
    return 0;
}

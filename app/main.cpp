#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameComponents.h"
#include "app/Options.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/foundation/config/IntegritySettings.h"

namespace {

// The build puts the executable in <build>/app and the assets in <build>/assets.
std::filesystem::path DefaultAssets() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return exe.parent_path().parent_path() / "assets";
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "nightswarm: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    eng::Resources::SetRoot(options->assets.empty() ? DefaultAssets() : options->assets);
    if (!options->dataDir.empty()) eng::Files::SetDataDir(options->dataDir);
    // Without a folder it can write to, the game would play and keep nothing.
    if (std::string problem; !eng::Files::PrepareDataDir(problem)) {
        eng::Log::Error("cannot start: " + problem);
        return 1;
    }

    // The tables and the save file are checked with this setting: without it nothing can load.
    try {
        IntegritySettings::Salt();
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("cannot start: ") + error.what());
        return 1;
    }

    // Every random draw of the game comes from this one seeded source, so a seed repeats a run.
    const std::uint32_t seed = options->seed ? *options->seed : std::random_device{}();
    eng::Random::Seed(seed);

    RegisterGameComponents();
    // The game's world sprites, back to front.
    eng::SortingLayers::Set({"Default", "Map", "Item", "Monster", "Player", "Effect", "Tips"});
    const bool headless = options->headless || options->autoplay > 0;
    auto app = eng::CreateApplication(eng::RuntimeOptions{.headless = headless});
    if (options->autoplay > 0) return RunAutoplay(*app, options->autoplay, seed);
    if (!eng::SceneManager::LoadScene(options->scene)) {
        eng::Log::Error("cannot start: scene \"" + options->scene + "\" is missing from " +
                        eng::Resources::Root().string());
        return 1;
    }
    if (options->headless) {
        return eng::headless::RunHeadless(
            *app,
            eng::headless::HeadlessRunOptions{.frames = options->frames, .screenshot = options->screenshot});
    }
    return eng::sdl::RunWindowed(*app, eng::sdl::WindowOptions{
                                           .title = "Nightswarm",
                                           .frames = options->frames,
                                           .screenshot = options->screenshot,
                                       });
}

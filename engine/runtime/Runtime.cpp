#include "engine/runtime/Runtime.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/Audio.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiComponents.h"

namespace eng {

void RegisterEngineComponents() {
    // Each engine module registers its component types here.
    RegisterPoolComponents();
    RegisterAnimComponents();
    RegisterPhysicsComponents();
    RegisterAudioComponents();
    RegisterTweenComponents();
    RegisterUiComponents();
}

std::unique_ptr<Application> CreateApplication(const RuntimeOptions& options) {
    (void)options;
    RegisterEngineComponents();
    auto app = std::make_unique<Application>();
    app->AddModule(std::make_unique<SceneManager>());
    app->AddModule(std::make_unique<PoolManager>());
    app->AddModule(std::make_unique<PhysicsWorld>());
    app->AddModule(std::make_unique<AudioModule>(options.headless));
    app->AddModule(std::make_unique<TweenManager>());
    InstallUi(*app);
    // Each engine module installs itself here (physics, UI events, tweens, rendering, audio).
    return app;
}

}  // namespace eng

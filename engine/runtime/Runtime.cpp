/*
 * Assembles an Application: component types are registered first, then the modules are added in a
 * fixed order, with the UI installed last. The headless option is passed to audio and also picks
 * the render backend, so sound and drawing switch together.
 */
#include "engine/runtime/Runtime.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/Input.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/resources/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiComponents.h"

namespace eng {

void RegisterEngineComponents() {
    RegisterPoolComponents();
    RegisterAnimComponents();
    RegisterPhysicsComponents();
    RegisterAudioComponents();
    RegisterTweenComponents();
    RegisterUiComponents();
    RegisterRenderComponents();
}

std::unique_ptr<Application> CreateApplication(const RuntimeOptions& options) {
    // Scenes and templates find component types by name, so the names must be in the registry
    // before anything is loaded.
    RegisterEngineComponents();
    auto app = std::make_unique<Application>();
    // SceneManager::Get would add this module on first use; adding it here settles its place ahead
    // of the others.
    app->AddModule(std::make_unique<SceneManager>());
    app->AddModule(std::make_unique<PoolManager>());
    app->AddModule(std::make_unique<PhysicsWorld>());
    app->AddModule(std::make_unique<AudioModule>(options.headless));
    app->AddModule(std::make_unique<TweenManager>());
    // Input before the UI, which routes it in its own input phase; the window itself opens with
    // eng::sdl::RunWindowed.
    app->AddModule(std::make_unique<InputModule>());
    std::unique_ptr<RenderBackend> backend;
    if (options.headless) {
        backend = std::make_unique<headless::HeadlessBackend>();
    } else {
        backend = std::make_unique<sdl::SdlWindowBackend>();
    }
    // The renderer takes ownership of the backend, whichever kind was chosen.
    app->AddModule(std::make_unique<Renderer>(std::move(backend)));
    InstallUi(*app);
    return app;
}

}  // namespace eng

#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace eng {

// An engine service that takes part in the frame (physics, UI events, tweens, rendering, scenes).
class Module {
  public:
    virtual ~Module() = default;
    virtual void Input() {}                         // 1. before Start and the fixed steps
    virtual void AfterFixedUpdate(float /*dt*/) {}  // 3. each fixed step, after every FixedUpdate
    virtual void Tweens(float /*dt*/) {}            // 6. after Update and the delayed calls
    virtual void Render() {}                        // 8. after LateUpdate
    virtual void EndFrame() {}                      // 9. after the deferred destroys
};

// The frame loop. One application is current at a time (the game's, or a test's).
class Application {
  public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool HasCurrent();

    World& world() { return *world_; }
    Scheduler& scheduler() { return *scheduler_; }

    template <class T>
    T* AddModule(std::unique_ptr<T> module) {
        T* raw = module.get();
        modules_.push_back(std::move(module));
        return raw;
    }
    template <class T>
    T* GetModule() const {
        for (const auto& m : modules_) {
            if (auto* t = CachedCast<T>(m.get())) return t;
        }
        return nullptr;
    }

    // Runs one frame of dt seconds: input, Start, fixed steps (with physics), Update, delayed calls
    // and routines, tweens, LateUpdate, render, deferred destroys.
    void Frame(float dt);
    void SetFocus(bool hasFocus);
    // True from the start of Frame to its end (its modules' EndFrame included).
    bool inFrame() const { return inFrame_; }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  private:
    // Destruction order matters: the world goes first (its hooks may still reach modules and
    // the scheduler), then the scheduler, then the modules.
    std::vector<std::unique_ptr<Module>> modules_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    int targetFrameRate_ = 60;
    Application* previous_ = nullptr;
};

}  // namespace eng

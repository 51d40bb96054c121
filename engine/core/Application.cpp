/*
 * Frame leads the modules and the world through a fixed sequence of phases, publishing the clock
 * through Time before the first of them. Applications nest: a new one becomes current and restarts
 * the clock, and its destructor makes the previous one current again.
 */
#include "engine/core/Application.h"

#include <stdexcept>

#include "engine/core/Assert.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
Application* g_current = nullptr;
}

Application::Application()
    : scheduler_(std::make_unique<Scheduler>()),
      world_(std::make_unique<World>(*scheduler_)),
      previous_(g_current) {
    g_current = this;
    Time::delta_ = 0;
    Time::time_ = 0;
    Time::frameCount_ = 0;
}

Application::~Application() {
    world_.reset();
    scheduler_.reset();
    modules_.clear();
    g_current = previous_;
}

Application& Application::Current() {
    if (!g_current) throw std::logic_error("no current eng::Application");
    return *g_current;
}

bool Application::HasCurrent() {
    return g_current != nullptr;
}

void Application::Frame(float dt) {
    ENG_ASSERT(!inFrame_);  // a frame is never run from inside one
    inFrame_ = true;
    Time::delta_ = dt;
    Time::time_ += dt;
    ++Time::frameCount_;

    for (auto& m : modules_)
        m->Input();
    world_->RunStarts();

    // Time left over below one fixed step carries into the next frame, so a frame may run no fixed
    // step or several.
    fixedAccumulator_ += dt;
    int steps = 0;
    // Code run inside the fixed steps reads the fixed step as its delta; the frame's own value
    // returns after the loop.
    Time::delta_ = Time::kFixedDeltaTime;
    while (fixedAccumulator_ >= Time::kFixedDeltaTime && steps < Time::kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        ++steps;
        world_->RunFixedUpdate(Time::kFixedDeltaTime);
        for (auto& m : modules_)
            m->AfterFixedUpdate(Time::kFixedDeltaTime);
    }
    if (fixedAccumulator_ >= Time::kFixedDeltaTime) fixedAccumulator_ = 0;  // a long frame drops the rest
    Time::delta_ = dt;

    // Run again so that objects created during the fixed steps start before their first Update.
    world_->RunStarts();
    world_->RunUpdate(dt);
    scheduler_->RunDue(Time::time_, Time::frameCount_);
    for (auto& m : modules_)
        m->Tweens(dt);
    world_->RunLateUpdate(dt);
    for (auto& m : modules_)
        m->Render();
    world_->FlushDestroys();
    for (auto& m : modules_)
        m->EndFrame();
    inFrame_ = false;
}

void Application::SetFocus(bool hasFocus) {
    world_->BroadcastFocus(hasFocus);
}

}  // namespace eng

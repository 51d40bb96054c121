/*
 * Declares the event translator together with the small state it carries from one event to the
 * next, and defines inline the two conversions that turn SDL's top-left coordinates into
 * lower-left ones.
 */
#pragma once

#include <SDL_events.h>

#include <map>

#include "engine/core/Application.h"
#include "engine/render/Input.h"

namespace eng::sdl {

// Turns SDL events into Input events (screen pixels, lower-left origin) and application calls.
class SdlEvents {
  public:
    SdlEvents(int logicalWidth, int logicalHeight) : width_(logicalWidth), height_(logicalHeight) {}

    void Handle(const SDL_Event& event, Application& app);

    static Key KeyFor(SDL_Scancode scancode);

  private:
    Vec2 FromLogical(float x, float y) const { return {x, static_cast<float>(height_) - y}; }
    // On a 720 by 1280 screen, (0.5, 0.25) becomes (360, 960): a quarter down from the top is
    // three quarters up.
    Vec2 FromNormalized(float x, float y) const {
        return {x * static_cast<float>(width_), (1.0f - y) * static_cast<float>(height_)};
    }
    int TouchId(SDL_FingerID finger, bool create);
    void HandleWindowEvent(const SDL_WindowEvent& event, Application& app);
    void SetFocus(bool focused, Application& app);

    int width_;
    int height_;
    bool focused_ = true;
    Vec2 mouse_;
    std::map<SDL_FingerID, int> touches_;
};

}  // namespace eng::sdl

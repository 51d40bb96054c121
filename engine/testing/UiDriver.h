#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace eng::testing {

// Synthesized pointers for UI tests, dispatched at once through the application's event system.
// Objects are found by path from a root object ("Canvas/HomeUI/StartButton"); a tap or drag on
// an object starts at the centre of its rectangle on the screen, so whatever is drawn on top of
// it takes the press, as it would under a finger.
class UiDriver {
  public:
    explicit UiDriver(int pointerId = 1) : pointerId_(pointerId) {}

    // The active object at the path, or null.
    static GameObject* Find(std::string_view path);
    // Where the object's rectangle centre is on the screen; false when it is on no canvas.
    static bool ScreenPointOf(std::string_view path, Vec2& screenPoint);
    // The object the pointer would hit at the object's centre is the object or inside it.
    static bool IsHittable(std::string_view path);

    // Down and up at the point or on the object; false when the object was not found.
    void Tap(Vec2 screenPoint);
    bool Tap(std::string_view path);
    // Down at `from`, moves in `steps` even steps to `to`, up there.
    void Drag(Vec2 from, Vec2 to, int steps = 5);
    bool Drag(std::string_view path, Vec2 offset, int steps = 5);

    void Down(Vec2 screenPoint);
    void Move(Vec2 screenPoint);
    void Up(Vec2 screenPoint);

  private:
    int pointerId_;
};

}  // namespace eng::testing

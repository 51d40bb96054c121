#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Math.h"

namespace eng {

enum class Key : int {
    None = 0,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Count
};
const char* ToString(Key key);
bool TryParse(std::string_view text, Key& out);

enum class PointerEventType : int { Down = 0, Move = 1, Up = 2 };

// Pointer 0 is the mouse (its left button); touches get ids from 1, the lowest free one.
struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    int id = 0;
    Vec2 position;  // screen pixels (see DrawList.h), lower-left origin
};

struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;            // moved this frame
    bool pressed = false;  // held down
    bool downThisFrame = false;
    bool upThisFrame = false;
};

// Pointer, key, wheel and typed-text state for the frame. Backends (and tests) feed events at any
// time; they take effect in the next frame's input phase, in the order fed, so a press and release
// between two frames still shows as a down and an up in the same frame.
class Input {
  public:
    // This frame's pointer events in order (what the UI's event system routes).
    static const std::vector<PointerEvent>& pointerEvents();
    // Pointers known this frame: pressed ones, ones released this frame, and the hovering mouse.
    static const std::vector<Pointer>& pointers();
    static const Pointer* GetPointer(int id);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // Wheel movement this frame (positive y scrolls up) and where the mouse was.
    static Vec2 scrollDelta();
    static Vec2 scrollPosition();
    // UTF-8 text typed this frame.
    static const std::string& textInput();

    // Feeding events, by the backends and by tests.
    static void SimulatePointerDown(int id, Vec2 position);
    static void SimulatePointerMove(int id, Vec2 position);
    static void SimulatePointerUp(int id, Vec2 position);
    static void SimulateKeyDown(Key key);
    static void SimulateKeyUp(Key key);
    static void SimulateScroll(Vec2 position, Vec2 delta);
    static void SimulateTextInput(std::string_view utf8);

    // Queues a release of every pressed pointer and held key (the window lost its focus).
    static void ReleaseAll();
    // Forgets every pointer, key and queued event (a new application).
    static void Reset();
    // Applies the queued events: the start of a frame.
    static void BeginFrame();
};

// The input phase of the frame; install it before the modules that read Input (the UI's).
class InputModule final : public Module {
  public:
    InputModule() { eng::Input::Reset(); }
    void Input() override { eng::Input::BeginFrame(); }
};

}  // namespace eng

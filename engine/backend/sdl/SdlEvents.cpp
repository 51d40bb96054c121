/*
 * Handle switches on each SDL event's type and turns it into calls on Input or on the application.
 * Pointer positions go through FromLogical or FromNormalized first, because SDL counts y
 * downwards. Between events the object keeps the last mouse position, which wheel events reuse,
 * the map from fingers to pointer ids, and the last focus state. Focus changes and the quit event
 * both pass through SetFocus, so the application hears only of real changes.
 */
#include "engine/backend/sdl/SdlEvents.h"

#include <set>

namespace eng::sdl {

// Letters and the digits 1 to 9 are mapped by offset: SDL_SCANCODE_C lies 2 after SDL_SCANCODE_A
// and becomes Key::A + 2. This needs the matching Key enumerators to be consecutive and in the
// same order. Scancodes name physical positions, so the result does not follow the keyboard
// layout.
Key SdlEvents::KeyFor(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    switch (scancode) {
        // SDL places 0 after 9, so it falls outside the range handled above.
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        default:
            return Key::None;
    }
}

// Gives a finger the lowest free id from 1 up, since 0 is the mouse. With fingers 1 and 2 down,
// lifting the first frees 1 for the next touch while the other keeps 2. An unknown finger yields
// -1 unless create is set.
int SdlEvents::TouchId(SDL_FingerID finger, bool create) {
    if (auto it = touches_.find(finger); it != touches_.end()) return it->second;
    if (!create) return -1;
    std::set<int> used;
    for (const auto& [f, taken] : touches_)
        used.insert(taken);
    int id = 1;
    while (used.count(id) > 0)
        ++id;
    touches_[finger] = id;
    return id;
}

void SdlEvents::SetFocus(bool focused, Application& app) {
    // Repeats stop here, so quitting after the window has already lost focus does not report the
    // loss twice.
    if (focused == focused_) return;
    focused_ = focused;
    // Keys and fingers held while the window loses focus never report their release.
    if (!focused) Input::ReleaseAll();
    app.SetFocus(focused);
}

void SdlEvents::HandleWindowEvent(const SDL_WindowEvent& event, Application& app) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true, app);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false, app);
            break;
        default:
            break;
    }
}

void SdlEvents::Handle(const SDL_Event& event, Application& app) {
    switch (event.type) {
        case SDL_QUIT:
            // The game saves when it loses focus, so closing goes through that first.
            SetFocus(false, app);
            app.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window, app);
            break;
        // The renderer has already mapped mouse coordinates into the logical screen.
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. They are dropped because the finger
            // events already drive a pointer of their own, and one touch would otherwise act as
            // two.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = FromLogical(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            Input::SimulatePointerMove(0, mouse_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouse_ = FromLogical(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::SimulatePointerDown(0, mouse_);
            } else {
                Input::SimulatePointerUp(0, mouse_);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // The scroll is placed at the position stored by the last mouse motion or left button
            // event.
            Input::SimulateScroll(mouse_, {event.wheel.preciseX, event.wheel.preciseY});
            break;
        // Finger coordinates arrive normalised over the logical screen.
        case SDL_FINGERDOWN: {
            const int id = TouchId(event.tfinger.fingerId, true);
            Input::SimulatePointerDown(id, FromNormalized(event.tfinger.x, event.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION: {
            const int id = TouchId(event.tfinger.fingerId, false);
            // A finger whose press was never seen has id -1, and its movement is ignored.
            if (id > 0) Input::SimulatePointerMove(id, FromNormalized(event.tfinger.x, event.tfinger.y));
            break;
        }
        case SDL_FINGERUP: {
            const int id = TouchId(event.tfinger.fingerId, false);
            if (id > 0) Input::SimulatePointerUp(id, FromNormalized(event.tfinger.x, event.tfinger.y));
            // Erased only after the release has been sent, as the lookup above needs the entry;
            // from here the id can be reused.
            touches_.erase(event.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL send further key-down events; dropping them leaves one press
            // per actual press.
            if (event.key.repeat) break;
            const Key key = KeyFor(event.key.keysym.scancode);
            if (key == Key::None) break;
            if (event.type == SDL_KEYDOWN) {
                Input::SimulateKeyDown(key);
            } else {
                Input::SimulateKeyUp(key);
            }
            break;
        }
        case SDL_TEXTINPUT:
            // Typed characters come as separate UTF-8 text events, which follow the keyboard
            // layout, unlike the scancodes above.
            Input::SimulateTextInput(event.text.text);
            break;
        default:
            break;
    }
}

}  // namespace eng::sdl

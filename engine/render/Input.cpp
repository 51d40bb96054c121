/*
 * Queues input events and turns them into the state of one frame. The Simulate functions only
 * append to the queue; BeginFrame clears the per-frame parts, applies the queued events in order,
 * and the getters then report the result until the next BeginFrame. Everything sits in a single
 * process-wide state, so references from the getters show new contents after each BeginFrame.
 * ReleaseAll feeds the same queue, so its releases also wait for the next BeginFrame.
 */
#include "engine/render/Input.h"

#include <algorithm>
#include <array>

namespace eng {
namespace {

// Indexed by the value of Key, so the order must follow the enum: the assert below checks the
// count, not the order. TryParse accepts these same spellings, so changing one affects any text
// that stores key names.
constexpr const char* kKeyNames[] = {
    "None",   "Left",      "Right",      "Up",          "Down",        "A",      "B",      "C",
    "D",      "E",         "F",          "G",           "H",           "I",      "J",      "K",
    "L",      "M",         "N",          "O",           "P",           "Q",      "R",      "S",
    "T",      "U",         "V",          "W",           "X",           "Y",      "Z",      "Digit0",
    "Digit1", "Digit2",    "Digit3",     "Digit4",      "Digit5",      "Digit6", "Digit7", "Digit8",
    "Digit9", "Space",     "Return",     "Escape",      "Backspace",   "Tab",    "Delete", "Home",
    "End",    "LeftShift", "RightShift", "LeftControl", "RightControl"};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));

enum class QueuedKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Scroll, Text };

// One record serves all kinds, and each kind reads only its own fields: a scroll uses position and
// delta, a key event only key. The Simulate functions fill it by position, so the field order
// matters.
struct Queued {
    QueuedKind kind;
    int id = 0;
    Vec2 position;
    Vec2 delta;
    Key key = Key::None;
    std::string text;
};

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

struct InputState {
    std::vector<Queued> queue;
    std::vector<PointerEvent> events;
    std::vector<Pointer> pointers;
    // Lasts across frames until a release arrives, while down and up mark the changes of one
    // frame. A key pressed and released between two frames has both marks set and is not held.
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> down{};
    std::array<bool, kKeyCount> up{};
    Vec2 scrollDelta;
    Vec2 scrollPosition;
    std::string text;
};

InputState& State() {
    static InputState state;
    return state;
}

// The result points into the vector, so adding or erasing a pointer invalidates it.
Pointer* FindPointer(int id) {
    auto& pointers = State().pointers;
    auto it = std::find_if(pointers.begin(), pointers.end(), [id](const Pointer& p) { return p.id == id; });
    return it == pointers.end() ? nullptr : &*it;
}

Pointer& PointerAt(int id, Vec2 position) {
    if (Pointer* p = FindPointer(id)) return *p;
    Pointer& p = State().pointers.emplace_back();
    p.id = id;
    // Starting at the event's position makes the first MoveTo add nothing: a new touch at (300,
    // 200) shows no jump from the origin.
    p.position = position;
    return p;
}

void MoveTo(Pointer& p, Vec2 position) {
    // Several moves in a frame add up: x going from 10 to 14 to 11 gives a delta of 4 - 3 = 1.
    p.delta += position - p.position;
    p.position = position;
}

void Apply(const Queued& q) {
    InputState& s = State();
    const auto key = static_cast<std::size_t>(q.key);
    switch (q.kind) {
        case QueuedKind::PointerDown: {
            Pointer& p = PointerAt(q.id, q.position);
            // A repeated press adds no second Down event.
            if (p.pressed) return;
            MoveTo(p, q.position);
            p.pressed = true;
            p.downThisFrame = true;
            s.events.push_back({PointerEventType::Down, q.id, q.position});
            return;
        }
        case QueuedKind::PointerMove: {
            // Only the mouse hovers; a touch exists only while it is down.
            Pointer* p = FindPointer(q.id);
            if (!p && q.id != 0) return;
            MoveTo(p ? *p : PointerAt(q.id, q.position), q.position);
            s.events.push_back({PointerEventType::Move, q.id, q.position});
            return;
        }
        case QueuedKind::PointerUp: {
            Pointer* p = FindPointer(q.id);
            // A release without a press is dropped, so when ReleaseAll and the backend both
            // release a pointer, only one Up event results.
            if (!p || !p->pressed) return;
            MoveTo(*p, q.position);
            // The pointer stays in the list for the rest of this frame so that its release can be
            // read; the next BeginFrame removes it if it is a touch.
            p->pressed = false;
            p->upThisFrame = true;
            s.events.push_back({PointerEventType::Up, q.id, q.position});
            return;
        }
        case QueuedKind::KeyDown:
            // The held check swallows key repeat, so a press is reported down once. None and
            // values out of range are ignored.
            if (key == 0 || key >= kKeyCount || s.held[key]) return;
            s.held[key] = true;
            s.down[key] = true;
            return;
        case QueuedKind::KeyUp:
            if (key == 0 || key >= kKeyCount || !s.held[key]) return;
            s.held[key] = false;
            s.up[key] = true;
            return;
        case QueuedKind::Scroll:
            // Wheel steps add up over the frame, while the position is that of the last one.
            // BeginFrame leaves the position alone, so it outlives the frame of the scroll.
            s.scrollDelta += q.delta;
            s.scrollPosition = q.position;
            return;
        case QueuedKind::Text:
            s.text += q.text;
            return;
    }
}

// The range check makes an invalid key, Count included, read as not set.
bool KeyFlag(const std::array<bool, kKeyCount>& flags, Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kKeyCount && flags[i];
}

}  // namespace

const char* ToString(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kKeyCount ? kKeyNames[i] : "None";
}

// The match is exact and case-sensitive. "None" parses successfully, and `out` is left untouched
// when nothing matches.
bool TryParse(std::string_view text, Key& out) {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (text == kKeyNames[i]) {
            out = static_cast<Key>(i);
            return true;
        }
    }
    return false;
}

const std::vector<PointerEvent>& Input::pointerEvents() {
    return State().events;
}

const std::vector<Pointer>& Input::pointers() {
    return State().pointers;
}

// Null for an unknown id. The pointer is good until the next BeginFrame or Reset, which may change
// the list.
const Pointer* Input::GetPointer(int id) {
    return FindPointer(id);
}

bool Input::GetKey(Key key) {
    return KeyFlag(State().held, key);
}

bool Input::GetKeyDown(Key key) {
    return KeyFlag(State().down, key);
}

bool Input::GetKeyUp(Key key) {
    return KeyFlag(State().up, key);
}

Vec2 Input::scrollDelta() {
    return State().scrollDelta;
}

Vec2 Input::scrollPosition() {
    return State().scrollPosition;
}

const std::string& Input::textInput() {
    return State().text;
}

void Input::SimulatePointerDown(int id, Vec2 position) {
    State().queue.push_back({QueuedKind::PointerDown, id, position, {}, Key::None, {}});
}

void Input::SimulatePointerMove(int id, Vec2 position) {
    State().queue.push_back({QueuedKind::PointerMove, id, position, {}, Key::None, {}});
}

void Input::SimulatePointerUp(int id, Vec2 position) {
    State().queue.push_back({QueuedKind::PointerUp, id, position, {}, Key::None, {}});
}

void Input::SimulateKeyDown(Key key) {
    State().queue.push_back({QueuedKind::KeyDown, 0, {}, {}, key, {}});
}

void Input::SimulateKeyUp(Key key) {
    State().queue.push_back({QueuedKind::KeyUp, 0, {}, {}, key, {}});
}

void Input::SimulateScroll(Vec2 position, Vec2 delta) {
    State().queue.push_back({QueuedKind::Scroll, 0, position, delta, Key::None, {}});
}

void Input::SimulateTextInput(std::string_view utf8) {
    State().queue.push_back({QueuedKind::Text, 0, {}, {}, Key::None, std::string(utf8)});
}

// Goes by the state the last BeginFrame left. Using the queue means readers see ordinary Up events
// and key releases instead of input that just vanishes.
void Input::ReleaseAll() {
    InputState& s = State();
    for (const Pointer& p : s.pointers) {
        if (p.pressed) SimulatePointerUp(p.id, p.position);
    }
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (s.held[i]) SimulateKeyUp(static_cast<Key>(i));
    }
}

// No Up events are made, and waiting events are dropped too. InputModule calls this when
// constructed, so feed events only after creating it.
void Input::Reset() {
    State() = InputState{};
}

void Input::BeginFrame() {
    InputState& s = State();
    // Touches released last frame are gone; the mouse stays, hovering.
    std::erase_if(s.pointers, [](const Pointer& p) { return !p.pressed && p.id != 0; });
    // Surviving pointers keep their position and pressed state; only the marks of the last frame
    // go.
    for (Pointer& p : s.pointers) {
        p.delta = {};
        p.downThisFrame = false;
        p.upThisFrame = false;
    }
    s.events.clear();
    s.down.fill(false);
    s.up.fill(false);
    s.scrollDelta = {};
    s.text.clear();
    std::vector<Queued> queue;
    // The swap empties the shared queue, so an event fed from here on waits for the next frame and
    // cannot disturb the loop below.
    queue.swap(s.queue);
    for (const Queued& q : queue)
        Apply(q);
}

}  // namespace eng

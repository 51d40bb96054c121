#pragma once

#include <box2d/b2_world_callbacks.h>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/internal/PairMap.h"

namespace eng {

class Collider2D;
class GameObject;

// Buffers the begin and end of touching (Box2D's for solid contacts, TriggerContacts' for
// triggers) and delivers them to game code later, at a point where handlers may change the
// world: after the step, or before a collider is deleted.
//
// Each side of a pair gets its enter only if both colliders are still there and still touching
// when its turn comes, and gets an exit only after an enter, so handlers can keep lists of
// what they touch. Of the two sides, the collider enabled first is served first.
class ContactDispatcher final : public b2ContactListener {
  public:
    // Box2D's contacts are the solid ones: triggers never reach its world.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void BeginTrigger(Collider2D& a, Collider2D& b);
    void EndTrigger(Collider2D& a, Collider2D& b);

    // Delivers everything buffered, in order, also what the handlers themselves cause. A call
    // made while delivering returns at once (the running delivery takes the new events).
    void Dispatch();
    bool empty() const { return queue_.empty(); }

  private:
    // One touch of two colliders, from its begin until its exit has been delivered. Its slot
    // never moves while it lives, so the touch's events reach it without a look-up; a begin of
    // the same two after their end is a new touch in a slot of its own.
    struct Pair {
        Weak<Collider2D> first, second;  // first has the lower id
        bool touching = false;           // false from the end on
        bool trigger = false;
        bool enteredFirst = false;
        bool enteredSecond = false;
    };
    struct Event {
        bool enter = false;
        std::uint32_t pair = 0;  // its slot in pairs_
        // The objects of their bodies where those are other objects: they hear of the contact
        // too, also after the collider has left its body.
        Weak<GameObject> firstBodyObject, secondBodyObject;
        int pointCount = 0;
        Vec2 normal;  // from first towards second
        std::array<Vec2, 2> points{};
    };

    // The pair's key, with the two ordered by id; swapped tells whether a came second.
    static std::uint64_t KeyOf(Collider2D*& a, Collider2D*& b, bool& swapped);
    // The event of the touch in the slot, whose colliders are first and second.
    static Event MakeEvent(std::uint32_t pair, const Collider2D& first, const Collider2D& second);
    // The event of a pair that starts touching, queued; null when it touched already.
    Event* Begin(Collider2D* a, Collider2D* b, bool trigger, bool& swapped);
    void End(Collider2D* a, Collider2D* b);
    std::uint32_t NewPair();
    void DeliverEnter(const Event& event);
    void DeliverExit(const Event& event);
    // Calls the components that override the hook (the rest would do nothing), of the collider's
    // object and of its body's object when that is another one, while both colliders live.
    void Deliver(const Event& event, bool toFirst, bool enter);

    // The touches that have begun and not yet delivered their exit, in slots that are reused.
    std::vector<Pair> pairs_;
    std::vector<std::uint32_t> freePairs_;
    // The slot of each pair that touches now, by key: what a begin or an end is matched against.
    PairMap<std::uint32_t> touching_;
    std::vector<Event> queue_;
    bool dispatching_ = false;
};

}  // namespace eng

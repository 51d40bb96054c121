#pragma once

#include <box2d/b2_world_callbacks.h>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ChunkedArray.h"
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
//
// Each touch has a slot of its own from its begin until its exit is delivered. Box2D names a
// solid contact by its fixtures, so its slot is found by the two colliders; a trigger touch is
// named by the slot its begin returned.
class ContactDispatcher final : public b2ContactListener {
  public:
    using TouchId = std::uint32_t;

    // Box2D's contacts are the solid ones: triggers never reach its world.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // The caller begins two colliders only while they do not touch, ends a touch only while it
    // lasts and keeps its id in between; so no table has to tell whether they touch already.
    // The two must not be in a solid contact at the same time. A begin after an end is a new
    // touch with an id of its own, also before the end has been delivered.
    TouchId BeginTrigger(Collider2D& a, Collider2D& b);
    void EndTrigger(TouchId touch);
    // Ends the touches in their order, as EndTrigger one after another would: the many ends of a
    // collider switched off in a crowd.
    void EndTriggers(std::span<const TouchId> touches);

    // Delivers everything buffered, in order, also what the handlers themselves cause. A call
    // made while delivering returns at once (the running delivery takes the new events).
    void Dispatch();
    bool empty() const { return queue_.empty(); }

  private:
    // One touch of two colliders, from its begin until its exit has been delivered. Its slot
    // never moves while it lives, so the touch's events reach it without a look-up. A crowd's
    // touches are each written at the begin and the end and read at both deliveries, every
    // time from cold memory: one cache line each.
    struct alignas(64) Touch {
        bool touching = false;  // false from the end on
        bool trigger = false;
        bool enteredFirst = false;
        bool enteredSecond = false;
        bool onOtherBodyObject = false;  // it has a slot in bodyObjects_
        Weak<Collider2D> first, second;  // first has the lower id
        // The colliders' own objects, read at the begin, where the colliders are at hand: a
        // delivery then reads no collider but the one it hands over. Valid while the collider
        // lives (it goes with its object).
        GameObject* firstObject = nullptr;
        GameObject* secondObject = nullptr;
    };
    // The objects of a touch's bodies where those are other objects than the colliders' own:
    // they hear of the contact too, also after the collider has left its body. A collider leaves
    // its body only once its contacts have ended, so the begin's bodies are the touch's bodies.
    // Few touches have one (a collider on a child of its body), so they sit apart.
    struct BodyObjects {
        Weak<GameObject> first, second;
    };
    struct Event {
        bool enter = false;
        TouchId touch = 0;
        // Solid enters only: where Box2D found the contact.
        int pointCount = 0;
        Vec2 normal{};  // from first towards second
        std::array<Vec2, 2> points{};
    };

    // The key of a solid pair in solidTouching_, the same whichever of the two comes first.
    static std::uint64_t KeyOf(const Collider2D& a, const Collider2D& b);
    // Puts the two in a new slot, ordered by id, and queues its enter, which it returns; swapped
    // tells whether a came second.
    Event& Begin(Collider2D* a, Collider2D* b, bool trigger, bool& swapped);
    // The touch has stopped: its exit is queued, and it keeps its slot until that is delivered.
    void End(TouchId touch);
    TouchId NewTouch();
    void DeliverEnter(const Event& event);
    void DeliverExit(const Event& event);
    // What the delivery of a touch whose turn comes soon reads, asked of the cache in steps
    // (each finds its addresses in what the step before brought); the components only for an
    // event that either object hears.
    void FetchLives(const Touch& touch) const;
    void FetchObjects(const Touch& touch) const;
    void FetchComponents(const Event& event) const;
    // Calls the components that override the hook (the rest would do nothing), of the collider's
    // object and of its body's object when that is another one, while both colliders live.
    void Deliver(const Event& event, bool toFirst, bool enter);

    // The touches that have begun and not yet delivered their exit, in slots that are reused. A
    // crowd's touches run into megabytes: grown as a vector, the step that outgrew the block paid
    // for copying all of them and for the new block's pages; in chunks nothing moves, so a slot's
    // address holds from its begin to its exit, whatever begins in between.
    // Chunks of 64 KB to 1 MB measured alike: the quarter megabyte keeps a crowd's chunk table
    // within a few cache lines and the unused tail of the last chunk small.
    static constexpr unsigned kTouchChunkBits = 12;
    ChunkedArray<Touch, kTouchChunkBits> touches_;
    std::vector<TouchId> freeTouches_;
    ChunkedArray<BodyObjects> bodyObjects_;  // by touch, as far as the last touch that has them
    // The slot of each solid pair that touches now, by the two colliders' ids: what Box2D's
    // begins and ends are matched against.
    PairMap<TouchId> solidTouching_;
    std::vector<Event> queue_;
    bool dispatching_ = false;
};

}  // namespace eng

#include "engine/physics/internal/ContactDispatcher.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <algorithm>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Fetch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/Box2DUnits.h"

namespace eng {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

GameObject* OtherBodyObject(const Collider2D& collider) {
    Rigidbody2D* body = collider.attachedRigidbody();
    if (!body || &body->gameObject() == &collider.gameObject()) return nullptr;
    return &body->gameObject();
}

ContactHook HookFor(bool enter, bool trigger) {
    if (trigger) return enter ? ContactHook::TriggerEnter : ContactHook::TriggerExit;
    return enter ? ContactHook::CollisionEnter : ContactHook::CollisionExit;
}

const char* NameOf(ContactHook hook) {
    constexpr const char* kNames[] = {"OnTriggerEnter2D", "OnTriggerExit2D", "OnCollisionEnter2D",
                                      "OnCollisionExit2D"};
    return kNames[static_cast<std::size_t>(hook)];
}

// Far enough ahead that a touch's slot arrives before its turn, near enough that it is still
// there when it comes: most events of a crowd are exits that no handler hears, a few tens of
// nanoseconds each.
constexpr std::size_t kFetchAhead = 16;
// What the slot names is fetched once the slot has arrived, and what that names once it has:
// the colliders' lives, then their objects, then the objects' components.
constexpr std::size_t kFetchLivesAhead = kFetchAhead / 2;
constexpr std::size_t kFetchObjectsAhead = kFetchLivesAhead / 2;
constexpr std::size_t kFetchComponentsAhead = kFetchObjectsAhead / 2;
// EndTriggers' touches are only written, so one stage will do.
constexpr std::size_t kFetchEndsAhead = 8;

}  // namespace

std::uint64_t ContactDispatcher::KeyOf(const Collider2D& a, const Collider2D& b) {
    auto [low, high] = std::minmax(a.id_, b.id_);
    return (static_cast<std::uint64_t>(low) << 32) | high;
}

ContactDispatcher::TouchId ContactDispatcher::NewTouch() {
    if (freeTouches_.empty()) {
        touches_.emplace_back();
        return static_cast<TouchId>(touches_.size() - 1);
    }
    TouchId touch = freeTouches_.back();
    freeTouches_.pop_back();
    // The slots were freed by the last delivery and have left the cache since; the tests between
    // two begins leave the next one time to arrive.
    if (!freeTouches_.empty()) FetchWhole(touches_[freeTouches_.back()]);
    return touch;
}

ContactDispatcher::Event& ContactDispatcher::Begin(Collider2D* a, Collider2D* b, bool trigger,
                                                   bool& swapped) {
    swapped = a->id_ > b->id_;
    if (swapped) std::swap(a, b);
    TouchId id = NewTouch();
    Touch& touch = touches_[id];
    touch.touching = true;
    touch.trigger = trigger;
    touch.first = a;
    touch.second = b;
    GameObject* firstBodyObject = OtherBodyObject(*a);
    GameObject* secondBodyObject = OtherBodyObject(*b);
    touch.onOtherBodyObject = firstBodyObject || secondBodyObject;
    if (touch.onOtherBodyObject) {
        if (bodyObjects_.size() <= id) bodyObjects_.resize(id + 1);
        bodyObjects_[id] = {firstBodyObject, secondBodyObject};
    }
    touch.firstObject = &a->gameObject();
    touch.secondObject = &b->gameObject();
    return queue_.emplace_back(Event{.enter = true, .touch = id});
}

void ContactDispatcher::End(TouchId id) {
    // The touch keeps its slot until its exit is delivered; a begin before then is another touch.
    touches_[id].touching = false;
    queue_.push_back({.enter = false, .touch = id});
}

void ContactDispatcher::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    std::uint64_t key = KeyOf(*a, *b);
    if (solidTouching_.Find(key)) return;
    bool swapped = false;
    Event& event = Begin(a, b, false, swapped);
    solidTouching_.Insert(key) = event.touch;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Vec2 normal{manifold.normal.x, manifold.normal.y};  // Box2D's points from A to B
    event.normal = swapped ? -normal : normal;
    event.pointCount = std::min(contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < event.pointCount; ++i) {
        event.points[static_cast<std::size_t>(i)] = FromB2(manifold.points[i]);
    }
}

void ContactDispatcher::EndContact(b2Contact* contact) {
    std::uint64_t key = KeyOf(*ColliderOf(contact->GetFixtureA()), *ColliderOf(contact->GetFixtureB()));
    const TouchId* id = solidTouching_.Find(key);
    if (!id) return;
    End(*id);
    solidTouching_.Erase(key);
}

ContactDispatcher::TouchId ContactDispatcher::BeginTrigger(Collider2D& a, Collider2D& b) {
    // A collider placed as a trigger has no fixture, so two colliders touch as triggers or as
    // solids, never both: the trigger touch needs no key of its own.
    ENG_ASSERT(!solidTouching_.Find(KeyOf(a, b)));
    bool swapped = false;
    return Begin(&a, &b, true, swapped).touch;
}

void ContactDispatcher::EndTrigger(TouchId id) {
    // An id the caller kept past its end, or never had, would end another touch.
    ENG_ASSERT(id < touches_.size() && touches_[id].touching && touches_[id].trigger);
    End(id);
}

void ContactDispatcher::EndTriggers(std::span<const TouchId> touches) {
    for (std::size_t i = 0; i < touches.size(); ++i) {
        // A crowd's touches lie all over touches_: each is asked for a few ends ahead, so that
        // their misses overlap.
        if (i + kFetchEndsAhead < touches.size())
            __builtin_prefetch(&touches_[touches[i + kFetchEndsAhead]], 1);
        EndTrigger(touches[i]);
    }
}

void ContactDispatcher::Dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        // The touches of a step lie all over touches_, and a handler between two of them pushes
        // the next one out of the cache: it is fetched a few events ahead, and what a delivery
        // reads through it (the colliders' lives, the objects, then their first components) as
        // each arrives.
        if (i + kFetchAhead < queue_.size()) FetchWhole(touches_[queue_[i + kFetchAhead].touch]);
        if (i + kFetchLivesAhead < queue_.size()) FetchLives(touches_[queue_[i + kFetchLivesAhead].touch]);
        if (i + kFetchObjectsAhead < queue_.size())
            FetchObjects(touches_[queue_[i + kFetchObjectsAhead].touch]);
        if (i + kFetchComponentsAhead < queue_.size()) FetchComponents(queue_[i + kFetchComponentsAhead]);
        Event event = queue_[i];  // handlers may append, which moves the queue
        if (event.enter) {
            DeliverEnter(event);
        } else {
            DeliverExit(event);
        }
    }
    queue_.clear();
    dispatching_ = false;
}

void ContactDispatcher::FetchLives(const Touch& touch) const {
    // The lives lie all over the table of every object's: each Get of a crowd's touch misses.
    touch.first.Fetch();
    touch.second.Fetch();
}

void ContactDispatcher::FetchObjects(const Touch& touch) const {
    // An object is named only while its collider lives: the two go together. A handler reads the
    // collider it is handed, for its object.
    if (Collider2D* first = touch.first.Get()) {
        __builtin_prefetch(first);
        touch.firstObject->FetchOverriding();
    }
    if (Collider2D* second = touch.second.Get()) {
        __builtin_prefetch(second);
        touch.secondObject->FetchOverriding();
    }
}

void ContactDispatcher::FetchComponents(const Event& event) const {
    const Touch& touch = touches_[event.touch];
    GameObject* first = touch.first.Get() ? touch.firstObject : nullptr;
    GameObject* second = touch.second.Get() ? touch.secondObject : nullptr;
    // A handler reads the components of both objects, its own and those it looks up on the other.
    // Where neither object hears the hook (most exits), the delivery reads no component: fetching
    // them would only crowd out the lines the next deliveries read. (A body's object that hears
    // it alone finds its components cold, as without the fetch.)
    ContactHook hook = HookFor(event.enter, touch.trigger);
    if (!(first && first->AnyOverrides(hook)) && !(second && second->AnyOverrides(hook))) return;
    if (first) first->FetchComponents();
    if (second) second->FetchComponents();
}

void ContactDispatcher::DeliverEnter(const Event& event) {
    // Looked at again after each side: its handlers may have ended the touch.
    Touch& touch = touches_[event.touch];
    if (touch.touching) {
        touch.enteredFirst = true;
        Deliver(event, true, true);
    }
    if (touch.touching) {
        touch.enteredSecond = true;
        Deliver(event, false, true);
    }
}

void ContactDispatcher::DeliverExit(const Event& event) {
    // The touch has ended, so nothing but this event names its slot: it is freed once both
    // sides have heard (Deliver reads the colliders from it).
    Touch& touch = touches_[event.touch];
    if (touch.enteredFirst) Deliver(event, true, false);
    if (touch.enteredSecond) Deliver(event, false, false);
    if (touch.onOtherBodyObject) bodyObjects_[event.touch] = {};
    touch = Touch{};
    freeTouches_.push_back(event.touch);
}

void ContactDispatcher::Deliver(const Event& event, bool toFirst, bool enter) {
    // The slot stays where it is and stays this touch's until its exit has been delivered (a
    // Dispatch called by a handler returns at once); the colliders' lives are asked again after
    // each handler.
    const Touch& touch = touches_[event.touch];
    const Weak<Collider2D>& selfLife = toFirst ? touch.first : touch.second;
    const Weak<Collider2D>& otherLife = toFirst ? touch.second : touch.first;
    auto self = [&] { return selfLife.Get(); };
    auto other = [&] { return otherLife.Get(); };
    Collider2D* selfCollider = self();
    Collider2D* otherCollider = other();
    if (!selfCollider || !otherCollider) return;
    const bool trigger = touch.trigger;

    Collision2D collision;
    if (!trigger) {
        collision.collider = otherCollider;
        collision.otherCollider = selfCollider;
        collision.rigidbody = otherCollider->attachedRigidbody();
        collision.otherRigidbody = selfCollider->attachedRigidbody();
        if (enter) {
            collision.contactCount = event.pointCount;
            Vec2 normal = toFirst ? -event.normal : event.normal;
            for (int i = 0; i < event.pointCount; ++i) {
                auto index = static_cast<std::size_t>(i);
                collision.contacts[index] = {event.points[index], normal};
            }
        }
    }

    ContactHook hook = HookFor(enter, trigger);
    // The collider's own object goes with it (the world ends an object and its components at
    // once), so the collider's life stands for its object's. The body's object hears about its
    // child colliders too, as with any compound body.
    GameObject* selfObject = toFirst ? touch.firstObject : touch.secondObject;
    for (int target = 0; target < 2; ++target) {
        auto object = [&]() -> GameObject* {
            if (target == 0) return self() ? selfObject : nullptr;
            if (!touch.onOtherBodyObject) return nullptr;
            const BodyObjects& bodies = bodyObjects_[event.touch];
            return (toFirst ? bodies.first : bodies.second).Get();
        };
        // The hook Component leaves empty does nothing: only the classes that override it hear.
        for (std::size_t i = 0;; ++i) {
            GameObject* current = object();
            Component* component = current ? current->NextOverriding(hook, i) : nullptr;
            if (!component) break;
            if (!self() || !other()) return;
            // A delivery reads of a cold object no more than its handlers: the name only for a log.
            GuardedHook(NameOf(hook), *component, [&] {
                if (trigger) {
                    if (enter) {
                        component->OnTriggerEnter2D(*otherCollider);
                    } else {
                        component->OnTriggerExit2D(*otherCollider);
                    }
                } else if (enter) {
                    component->OnCollisionEnter2D(collision);
                } else {
                    component->OnCollisionExit2D(collision);
                }
            });
        }
    }
}

}  // namespace eng

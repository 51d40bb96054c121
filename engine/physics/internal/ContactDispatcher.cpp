#include "engine/physics/internal/ContactDispatcher.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <algorithm>
#include <utility>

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
// there when it comes.
constexpr std::size_t kFetchAhead = 8;

}  // namespace

std::uint64_t ContactDispatcher::KeyOf(Collider2D*& a, Collider2D*& b, bool& swapped) {
    swapped = a->id_ > b->id_;
    if (swapped) std::swap(a, b);
    return (static_cast<std::uint64_t>(a->id_) << 32) | b->id_;
}

ContactDispatcher::Event ContactDispatcher::MakeEvent(std::uint32_t pair, const Collider2D& first,
                                                      const Collider2D& second) {
    Event event;
    event.pair = pair;
    event.firstBodyObject = OtherBodyObject(first);
    event.secondBodyObject = OtherBodyObject(second);
    return event;
}

std::uint32_t ContactDispatcher::NewPair() {
    if (freePairs_.empty()) {
        pairs_.emplace_back();
        return static_cast<std::uint32_t>(pairs_.size() - 1);
    }
    std::uint32_t slot = freePairs_.back();
    freePairs_.pop_back();
    return slot;
}

ContactDispatcher::Event* ContactDispatcher::Begin(Collider2D* a, Collider2D* b, bool trigger,
                                                   bool& swapped) {
    std::uint64_t key = KeyOf(a, b, swapped);
    if (touching_.Find(key)) return nullptr;
    std::uint32_t slot = NewPair();
    touching_.Insert(key) = slot;
    Pair& pair = pairs_[slot];
    pair.first = a;
    pair.second = b;
    pair.touching = true;
    pair.trigger = trigger;
    Event& event = queue_.emplace_back(MakeEvent(slot, *a, *b));
    event.enter = true;
    return &event;
}

void ContactDispatcher::End(Collider2D* a, Collider2D* b) {
    bool swapped = false;
    std::uint64_t key = KeyOf(a, b, swapped);
    const std::uint32_t* slot = touching_.Find(key);
    if (!slot) return;
    Event& event = queue_.emplace_back(MakeEvent(*slot, *a, *b));
    // The touch keeps its slot until its exit is delivered; a begin before then is another touch.
    pairs_[*slot].touching = false;
    touching_.Erase(key);
    event.enter = false;
}

void ContactDispatcher::BeginContact(b2Contact* contact) {
    bool swapped = false;
    Event* event =
        Begin(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), false, swapped);
    if (!event) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Vec2 normal{manifold.normal.x, manifold.normal.y};  // Box2D's points from A to B
    event->normal = swapped ? -normal : normal;
    event->pointCount = std::min(contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < event->pointCount; ++i) {
        event->points[static_cast<std::size_t>(i)] = FromB2(manifold.points[i]);
    }
}

void ContactDispatcher::EndContact(b2Contact* contact) {
    End(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

void ContactDispatcher::BeginTrigger(Collider2D& a, Collider2D& b) {
    bool swapped = false;
    Begin(&a, &b, true, swapped);
}

void ContactDispatcher::EndTrigger(Collider2D& a, Collider2D& b) {
    End(&a, &b);
}

void ContactDispatcher::Dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        // The touches of a step lie all over pairs_, and a handler between two of them pushes
        // the next one out of the cache: it is fetched a few events ahead. A stale address (the
        // handlers may grow pairs_) only costs the fetch.
        if (i + kFetchAhead < queue_.size()) __builtin_prefetch(&pairs_[queue_[i + kFetchAhead].pair]);
        Event event = std::move(queue_[i]);  // handlers may append, which moves the queue
        if (event.enter) {
            DeliverEnter(event);
        } else {
            DeliverExit(event);
        }
    }
    queue_.clear();
    dispatching_ = false;
}

void ContactDispatcher::DeliverEnter(const Event& event) {
    // Looked at again after each side: its handlers may have ended the touch (or grown pairs_).
    if (pairs_[event.pair].touching) {
        pairs_[event.pair].enteredFirst = true;
        Deliver(event, true, true);
    }
    if (pairs_[event.pair].touching) {
        pairs_[event.pair].enteredSecond = true;
        Deliver(event, false, true);
    }
}

void ContactDispatcher::DeliverExit(const Event& event) {
    // The touch has ended, so nothing but this event names its slot: it is freed once both
    // sides have heard (Deliver reads the colliders from it).
    const Pair& pair = pairs_[event.pair];
    bool toFirst = pair.enteredFirst;
    bool toSecond = pair.enteredSecond;
    if (toFirst) Deliver(event, true, false);
    if (toSecond) Deliver(event, false, false);
    pairs_[event.pair] = Pair{};
    freePairs_.push_back(event.pair);
}

void ContactDispatcher::Deliver(const Event& event, bool toFirst, bool enter) {
    // Read through the slot each time: handlers may grow pairs_, which moves it.
    auto self = [&] { return (toFirst ? pairs_[event.pair].first : pairs_[event.pair].second).Get(); };
    auto other = [&] { return (toFirst ? pairs_[event.pair].second : pairs_[event.pair].first).Get(); };
    Collider2D* selfCollider = self();
    Collider2D* otherCollider = other();
    if (!selfCollider || !otherCollider) return;
    const bool trigger = pairs_[event.pair].trigger;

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
    GameObject& selfObject = selfCollider->gameObject();
    const Weak<GameObject>& bodyObject = toFirst ? event.firstBodyObject : event.secondBodyObject;
    for (int target = 0; target < 2; ++target) {
        auto object = [&]() -> GameObject* {
            return target == 0 ? (self() ? &selfObject : nullptr) : bodyObject.Get();
        };
        GameObject* start = object();
        // No component of the object overrides the hook: none of them would do anything.
        if (!start || !start->AnyOverrides(hook)) continue;
        for (std::size_t i = 0;; ++i) {
            GameObject* current = object();
            if (!current || i >= current->components().size()) break;
            Component& component = *current->components()[i];
            // The hook Component leaves empty does nothing: only the classes that override it hear.
            if (!component.Overrides(hook)) continue;
            if (!self() || !other()) return;
            Guarded(NameOf(hook), component.name(), [&] {
                if (trigger) {
                    if (enter) {
                        component.OnTriggerEnter2D(*otherCollider);
                    } else {
                        component.OnTriggerExit2D(*otherCollider);
                    }
                } else if (enter) {
                    component.OnCollisionEnter2D(collision);
                } else {
                    component.OnCollisionExit2D(collision);
                }
            });
        }
    }
}

}  // namespace eng

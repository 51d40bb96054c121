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

}  // namespace

std::uint64_t ContactDispatcher::KeyOf(Collider2D*& a, Collider2D*& b, bool& swapped) {
    swapped = a->id_ > b->id_;
    if (swapped) std::swap(a, b);
    return (static_cast<std::uint64_t>(a->id_) << 32) | b->id_;
}

ContactDispatcher::Event ContactDispatcher::MakeEvent(std::uint64_t key, Collider2D* first,
                                                      Collider2D* second) {
    Event event;
    event.key = key;
    event.first = first;
    event.second = second;
    event.firstBodyObject = OtherBodyObject(*first);
    event.secondBodyObject = OtherBodyObject(*second);
    return event;
}

ContactDispatcher::Event* ContactDispatcher::Begin(Collider2D* a, Collider2D* b, bool trigger,
                                                   bool& swapped) {
    std::uint64_t key = KeyOf(a, b, swapped);
    Pair& pair = pairs_.Insert(key);
    if (pair.touching) return nullptr;
    pair.touching = true;
    ++pair.generation;
    pair.trigger = trigger;
    Event& event = queue_.emplace_back(MakeEvent(key, a, b));
    event.enter = true;
    event.trigger = trigger;
    event.generation = pair.generation;
    return &event;
}

void ContactDispatcher::End(Collider2D* a, Collider2D* b) {
    bool swapped = false;
    std::uint64_t key = KeyOf(a, b, swapped);
    Pair* pair = pairs_.Find(key);
    if (!pair || !pair->touching) return;
    pair->touching = false;
    Event& event = queue_.emplace_back(MakeEvent(key, a, b));
    event.trigger = pair->trigger;
    event.generation = pair->generation;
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
    // Looked up again after each side: its handlers may have ended the contact.
    auto live = [&]() -> Pair* {
        Pair* pair = pairs_.Find(event.key);
        return pair && pair->touching && pair->generation == event.generation ? pair : nullptr;
    };
    if (Pair* pair = live()) {
        pair->enteredFirst = true;
        Deliver(event, true, true);
    }
    if (Pair* pair = live()) {
        pair->enteredSecond = true;
        Deliver(event, false, true);
    }
}

void ContactDispatcher::DeliverExit(const Event& event) {
    Pair* pair = pairs_.Find(event.key);
    if (!pair) return;
    bool toFirst = pair->enteredFirst;
    bool toSecond = pair->enteredSecond;
    pair->enteredFirst = pair->enteredSecond = false;
    if (!pair->touching) pairs_.Erase(event.key);
    if (toFirst) Deliver(event, true, false);
    if (toSecond) Deliver(event, false, false);
}

void ContactDispatcher::Deliver(const Event& event, bool toFirst, bool enter) {
    const Weak<Collider2D>& selfRef = toFirst ? event.first : event.second;
    const Weak<Collider2D>& otherRef = toFirst ? event.second : event.first;
    Collider2D* self = selfRef.Get();
    Collider2D* other = otherRef.Get();
    if (!self || !other) return;

    Collision2D collision;
    if (!event.trigger) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attachedRigidbody();
        collision.otherRigidbody = self->attachedRigidbody();
        if (enter) {
            collision.contactCount = event.pointCount;
            Vec2 normal = toFirst ? -event.normal : event.normal;
            for (int i = 0; i < event.pointCount; ++i) {
                auto index = static_cast<std::size_t>(i);
                collision.contacts[index] = {event.points[index], normal};
            }
        }
    }

    // The body's object hears about its child colliders too, as with any compound body.
    const Weak<GameObject> targets[2] = {&self->gameObject(),
                                         toFirst ? event.firstBodyObject : event.secondBodyObject};
    ContactHook hook = HookFor(enter, event.trigger);
    for (const Weak<GameObject>& target : targets) {
        for (std::size_t i = 0;; ++i) {
            GameObject* object = target.Get();
            if (!object || i >= object->components().size()) break;
            Component& component = *object->components()[i];
            // The hook Component leaves empty does nothing: only the classes that override it hear.
            if (!component.Overrides(hook)) continue;
            if (!selfRef.Get() || !otherRef.Get()) return;
            Guarded(NameOf(hook), component.name(), [&] {
                if (event.trigger) {
                    if (enter) {
                        component.OnTriggerEnter2D(*other);
                    } else {
                        component.OnTriggerExit2D(*other);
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

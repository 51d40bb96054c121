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

const char* HookName(bool enter, bool trigger) {
    if (trigger) return enter ? "OnTriggerEnter2D" : "OnTriggerExit2D";
    return enter ? "OnCollisionEnter2D" : "OnCollisionExit2D";
}

}  // namespace

ContactDispatcher::Event ContactDispatcher::MakeEvent(Collider2D* a, Collider2D* b, bool& swapped) const {
    swapped = a->id_ > b->id_;
    if (swapped) std::swap(a, b);
    Event event;
    event.key = (static_cast<std::uint64_t>(a->id_) << 32) | b->id_;
    event.first = a;
    event.second = b;
    event.firstBodyObject = OtherBodyObject(*a);
    event.secondBodyObject = OtherBodyObject(*b);
    return event;
}

ContactDispatcher::Event* ContactDispatcher::Begin(Collider2D* a, Collider2D* b, bool trigger,
                                                   bool& swapped) {
    Event event = MakeEvent(a, b, swapped);
    Pair& pair = pairs_[event.key];
    if (pair.touching) return nullptr;
    pair.touching = true;
    ++pair.generation;
    pair.trigger = trigger;
    event.enter = true;
    event.trigger = trigger;
    event.generation = pair.generation;
    return &queue_.emplace_back(std::move(event));
}

void ContactDispatcher::End(Collider2D* a, Collider2D* b) {
    bool swapped = false;
    Event event = MakeEvent(a, b, swapped);
    auto it = pairs_.find(event.key);
    if (it == pairs_.end() || !it->second.touching) return;
    it->second.touching = false;
    event.trigger = it->second.trigger;
    event.generation = it->second.generation;
    queue_.push_back(std::move(event));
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
        auto it = pairs_.find(event.key);
        if (it == pairs_.end() || !it->second.touching || it->second.generation != event.generation) {
            return nullptr;
        }
        return &it->second;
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
    auto it = pairs_.find(event.key);
    if (it == pairs_.end()) return;
    bool toFirst = it->second.enteredFirst;
    bool toSecond = it->second.enteredSecond;
    it->second.enteredFirst = it->second.enteredSecond = false;
    if (!it->second.touching) pairs_.erase(it);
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
    const char* hook = HookName(enter, event.trigger);
    for (const Weak<GameObject>& target : targets) {
        for (std::size_t i = 0;; ++i) {
            GameObject* object = target.Get();
            if (!object || i >= object->components().size()) break;
            if (!selfRef.Get() || !otherRef.Get()) return;
            Component& component = *object->components()[i];
            Guarded(hook, component.name(), [&] {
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

#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestApp.h"

namespace physics_test {

using eng::Collider2D;
using eng::GameObject;
using eng::RigidbodyType2D;
using eng::Vec2;
using Log = std::vector<std::string>;

// Writes "Self:enter:Other", "Self:exit:Other", "Self:hit:Other", "Self:unhit:Other" into a
// shared log, and keeps the normals of solid hits.
class ContactLog : public eng::Behaviour {
  public:
    explicit ContactLog(Log* log) : log_(log) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(const eng::Collision2D& c) override {
        Note("hit", *c.collider);
        if (c.contactCount > 0) normals.push_back(c.GetContact(0).normal);
        if (c.contactCount > 0) points.push_back(c.GetContact(0).point);
    }
    void OnCollisionExit2D(const eng::Collision2D& c) override { Note("unhit", *c.collider); }

    std::function<void(Collider2D&)> onEnter;
    std::vector<Vec2> normals;
    std::vector<Vec2> points;

  private:
    void Note(const char* what, const Collider2D& other) {
        log_->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
    }
    Log* log_;
};

enum class Kind { Box, Circle };

inline Collider2D* ColliderOf(GameObject* object) {
    return object->GetComponent<Collider2D>();
}

struct Body {
    Kind kind = Kind::Box;
    bool trigger = false;
    std::optional<RigidbodyType2D> body;  // none: a static collider
};

inline constexpr Body kKinematicTrigger{Kind::Circle, true, RigidbodyType2D::Kinematic};
inline constexpr Body kStaticBox{Kind::Box, false, std::nullopt};

// One headless application, with objects of unit size that log their contacts.
class PhysicsTest : public ::testing::Test {
  protected:
    // A unit box or a circle of diameter 1, at `position`, logging into log.
    GameObject* Make(const std::string& name, Vec2 position, Body wanted, eng::Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform().SetPosition(position);
        if (wanted.body) object->AddComponent<eng::Rigidbody2D>()->SetBodyType(*wanted.body);
        Collider2D* collider = wanted.kind == Kind::Box
                                   ? static_cast<Collider2D*>(object->AddComponent<eng::BoxCollider2D>())
                                   : object->AddComponent<eng::CircleCollider2D>();
        collider->SetIsTrigger(wanted.trigger);
        object->AddComponent<ContactLog>(&log);
        return object;
    }
    void Step(int steps = 1) { app.StepFrames(steps, eng::Time::kFixedDeltaTime); }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    // The log, sorted: the order of the pairs in one step is Box2D's.
    Log Sorted() const { return SortedOf(log); }
    static Log SortedOf(Log entries) {
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    Log log;  // outlives the app, whose teardown still delivers exits
    eng::testing::TestApp app;
};

}  // namespace physics_test

#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Fetch.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/Box2DHandles.h"
#include "engine/physics/internal/Box2DUnits.h"
#include "engine/physics/internal/Box2DWorld.h"
#include "engine/physics/internal/ColliderShape.h"

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D makes no contacts between two kinematic bodies, nor between kinematic and static ones,
// yet their triggers must meet. So a kinematic body is a Box2D dynamic body that nothing moves:
// no rotation, a mass that makes pushes vanish, a damping that eats any velocity left over.
constexpr float kPinnedMass = 1e6f;
constexpr float kPinnedDamping = 1e6f;
// The sync reads a few cold lines for each of thousands of bodies and colliders spread over the
// heap: the component, its transform, its proxy in the broad phase. Each is fetched some turns
// before it is read, in stages a few turns apart, each finding its address in what the stage
// before brought, so the misses of many turns overlap instead of following one another.
constexpr std::size_t kFetchStage = 4;
// Below this many bodies and loose colliders the walk's lines stay in the caches from one step to
// the next, and fetching ahead would only cost its own instructions.
constexpr std::size_t kFetchAheadFrom = 1024;

// Box2D finds the pairs that a refilter allows only when it next looks for new pairs, which it
// does at the start of a step only after a fixture or a placement changed. Placing a body
// where it is counts as such a change, so those pairs meet in the coming step, not the one after.
void LookForNewPairs(b2Body& body) {
    body.SetTransform(body.GetPosition(), body.GetAngle());
}

b2Filter FilterOf(const Collider2D& collider, const Rigidbody2D* body) {
    return ContactFilter::FilterFor(collider.gameObject().layer(),
                                    body && body->bodyType() == RigidbodyType2D::Dynamic);
}

// The item `stages` fetch stages past turn i of a walk, null past the end.
template <class T>
const T* Ahead(const std::vector<T*>& list, std::size_t i, std::size_t stages) {
    const std::size_t at = i + stages * kFetchStage;
    return at < list.size() ? list[at] : nullptr;
}

}  // namespace

template <class T>
void PhysicsWorld::Unlist(std::vector<T*>& list, T& item, int T::*index) {
    auto at = static_cast<std::size_t>(item.*index);
    // A stale position would move another item's pointer over this one's slot.
    ENG_ASSERT(at < list.size() && list[at] == &item);
    T* last = list.back();
    list[at] = last;
    last->*index = item.*index;
    list.pop_back();
    item.*index = -1;
}

void PhysicsWorld::Relist(Collider2D& collider) {
    bool loose = collider.listIndex_ >= 0 && (collider.proxy_ < 0 || !collider.body_ ||
                                              &collider.body_->gameObject() != &collider.gameObject());
    if (loose && collider.looseIndex_ < 0) {
        collider.looseIndex_ = static_cast<int>(loose_.size());
        loose_.push_back(&collider);
    } else if (!loose && collider.looseIndex_ >= 0) {
        Unlist(loose_, collider, &Collider2D::looseIndex_);
    }
}

PhysicsWorld::PhysicsWorld() : box2d_(std::make_unique<Box2DWorld>(layers_)) {
    // Bodies here get velocities and placements, never forces, so Box2D's force buffers stay zero
    // and clearing them after each step would only walk every body for nothing.
    box2d_->world.SetAutoClearForces(false);
}

PhysicsWorld::~PhysicsWorld() {
    // The application's objects go before its modules; this only guards a world torn down first.
    for (Collider2D* c : colliders_) {
        c->world_ = nullptr;
        c->listIndex_ = -1;
        c->looseIndex_ = -1;
        c->proxy_ = -1;
        c->fixture_ = nullptr;
        c->body_ = nullptr;
        c->staticBody_.body = nullptr;
    }
    for (Rigidbody2D* b : bodies_) {
        b->world_ = nullptr;
        b->listIndex_ = -1;
        b->link_.body = nullptr;
        b->created_ = false;
        b->colliders_.clear();
    }
}

PhysicsWorld* PhysicsWorld::Current() {
    return Application::HasCurrent() ? Application::Current().GetModule<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::AfterFixedUpdate(float dt) {
    Sync();
    box2d_->triggers.Update(layers_);
    // A step of no time only finds the solid contacts: every begin and end, where code put
    // things. Only dynamic bodies need the solver; the pinned ones sleep through it unless a
    // dynamic body pushes against them, so they cost no island each.
    box2d_->world.Step(0, kVelocityIterations, kPositionIterations);
    if (!dynamicBodies_.empty()) {
        SetPinnedAwake(false);
        box2d_->world.Step(dt, kVelocityIterations, kPositionIterations);
        SetPinnedAwake(true);
        for (Rigidbody2D* body : dynamicBodies_)
            WriteBack(*body);
    }
    FlushContacts();
}

void PhysicsWorld::FlushContacts() {
    box2d_->dispatcher.Dispatch();
}

void PhysicsWorld::SetPinnedAwake(bool awake) {
    for (Rigidbody2D* body : bodies_) {
        if (body->bodyType_ == RigidbodyType2D::Kinematic && body->link_.body)
            ToB2(body->link_.body)->SetAwake(awake);
    }
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (layers_.Collides(a, b) == collide) return;
    if (layers_.SetCollides(a, b, collide)) RefilterAll();
}

void PhysicsWorld::SetLayers(const LayerMatrix& layers) {
    layers_ = layers;
    RefilterAll();
}

void PhysicsWorld::RefilterAll() {
    // The pairs the matrix now forbids end at the next step; those it allows are looked for.
    box2d_->broadPhase.TouchAll();
    b2Fixture* any = nullptr;
    for (Collider2D* c : colliders_) {
        if (!c->fixture_) continue;
        any = ToB2(c->fixture_);
        any->Refilter();
    }
    if (any) LookForNewPairs(*any->GetBody());
}

void PhysicsWorld::Sync() {
    // Layers seldom change (templates set them as they are copied), so most steps read no
    // collider's object for its layer.
    const bool layersChanged = GameObject::layerChanges() != layersSeen_;
    layersSeen_ = GameObject::layerChanges();
    const bool fetchAhead = bodies_.size() + loose_.size() >= kFetchAheadFrom;
    // A body first, then the colliders on its own object while its transform is at hand.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (fetchAhead) FetchBodiesAhead(i);
        Rigidbody2D* body = bodies_[i];
        if (!body->created_) {
            CreateBody(*body);  // its colliders are pending: the loose ones below
            continue;
        }
        const Placement at = PlacementOf(body->transform());
        Follow(body->link_, at, false);
        for (Collider2D* c : body->colliders_) {
            if (c->looseIndex_ < 0 && NeedsUpdate(*c, at.stamp, layersChanged)) Update(*c, at, layersChanged);
        }
    }
    // Static colliders, colliders on children of bodies and those waiting for a fixture. Attach
    // and Update may take the current one off the list, which moves the last one here.
    for (std::size_t i = 0; i < loose_.size();) {
        if (fetchAhead) FetchLooseAhead(i);
        Collider2D* c = loose_[i];
        if (c->proxy_ < 0) {
            Attach(*c);
        } else if (const Placement at = PlacementOf(c->transform());
                   NeedsUpdate(*c, at.stamp, layersChanged)) {
            Update(*c, at, layersChanged);
        }
        if (i < loose_.size() && loose_[i] == c) ++i;
    }
}

void PhysicsWorld::FetchBodiesAhead(std::size_t i) const {
    auto ahead = [&](std::size_t stages) { return Ahead(bodies_, i, stages); };
    if (const Rigidbody2D* body = ahead(4)) FetchWhole(*body);
    if (const Rigidbody2D* body = ahead(3)) {
        body->transform().Fetch();
        if (!body->colliders_.empty()) __builtin_prefetch(body->colliders_.data());
    }
    // A collider on the body's own object is read from its first line (its object, which Update
    // compares with the body's) to its last (the flags after its frame); the transform is the body's.
    if (const Rigidbody2D* body = ahead(2)) {
        for (const Collider2D* c : body->colliders_)
            FetchWhole(*c);
    }
    // Colliders below the body's object come in the loose walk (and their transforms are others).
    if (const Rigidbody2D* body = ahead(1)) {
        for (const Collider2D* c : body->colliders_) {
            if (c->looseIndex_ < 0 && c->proxy_ >= 0) box2d_->broadPhase.Fetch(c->proxy_);
        }
    }
}

void PhysicsWorld::FetchLooseAhead(std::size_t i) const {
    // Attach and Update may take colliders off the list under the walk: a fetch then brings one
    // that comes a turn later or not at all, which costs a miss, never a wrong read.
    auto ahead = [&](std::size_t stages) { return Ahead(loose_, i, stages); };
    if (const Collider2D* c = ahead(2)) FetchWhole(*c);
    // One waiting for its proxy is attached in its turn: nothing of the broad phase to fetch yet.
    if (const Collider2D* c = ahead(1)) {
        c->transform().Fetch();
        if (c->proxy_ >= 0) box2d_->broadPhase.Fetch(c->proxy_);
    }
}

PhysicsWorld::Placement PhysicsWorld::PlacementOf(const Transform& transform) {
    Placement at;
    at.world = transform.LocalToWorld(at.stamp);
    return at;
}

bool PhysicsWorld::NeedsUpdate(const Collider2D& collider, std::uint64_t stamp, bool layersChanged) {
    return collider.shapeDirty_ || stamp != collider.stamp_ ||
           (layersChanged && collider.gameObject().layer() != collider.layer_);
}

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider.listIndex_ >= 0) return;
    collider.world_ = this;
    if (collider.id_ == 0) collider.id_ = nextColliderId_++;
    collider.listIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    Relist(collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    if (collider.listIndex_ < 0) return;
    Detach(collider);
    Unlist(colliders_, collider, &Collider2D::listIndex_);
    Relist(collider);
    collider.world_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody2D& body) {
    if (body.listIndex_ >= 0) return;
    body.world_ = this;
    body.listIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    bodyObjects_.emplace(&body.gameObject(), &body);
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
    if (body.listIndex_ < 0) return;
    DestroyBody(body);
    Unlist(bodies_, body, &Rigidbody2D::listIndex_);
    if (auto it = bodyObjects_.find(&body.gameObject()); it != bodyObjects_.end() && it->second == &body)
        bodyObjects_.erase(it);
    body.world_ = nullptr;
}

Rigidbody2D* PhysicsWorld::NearestBody(const Collider2D& collider) const {
    if (bodyObjects_.empty()) return nullptr;
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        if (auto it = bodyObjects_.find(&t->gameObject()); it != bodyObjects_.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::CreateBody(Rigidbody2D& body) {
    body.created_ = true;
    body.link_ = BodyLink{};
    Follow(body.link_, PlacementOf(body.transform()), true);
    // The solver moves a dynamic body by its velocity, fixtures or not. The others only carry
    // their solid colliders' fixtures, so they get a Box2D body with the first (BuildBox2DBody).
    if (body.bodyType_ == RigidbodyType2D::Dynamic) {
        BuildBox2DBody(body);
        dynamicBodies_.push_back(&body);
    }
    // Colliders below that were static, or held by a body further up, now move with this one;
    // they are attached again when Sync reaches them.
    for (Collider2D* c : body.gameObject().GetComponentsInChildren<Collider2D>()) {
        if (c->world_ == this && c->proxy_ >= 0 && c->body_ != &body && NearestBody(*c) == &body) Detach(*c);
    }
}

void PhysicsWorld::DestroyBody(Rigidbody2D& body) {
    std::vector<Collider2D*> colliders = body.colliders_;
    for (Collider2D* c : colliders)
        Detach(*c);
    if (!body.created_) return;
    body.created_ = false;
    if (body.bodyType_ == RigidbodyType2D::Dynamic) {
        std::erase(dynamicBodies_, &body);
        body.velocity_ = FromB2(ToB2(body.link_.body)->GetLinearVelocity());
    }
    if (body.link_.body) DestroyBox2DBody(body);
}

void PhysicsWorld::BuildBox2DBody(Rigidbody2D& body) {
    b2BodyDef def;
    bool pinned = body.bodyType_ == RigidbodyType2D::Kinematic;
    def.type = body.bodyType_ == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
    def.fixedRotation = pinned || body.freezeRotation_;
    if (pinned) {
        def.linearDamping = def.angularDamping = kPinnedDamping;
    } else {
        def.linearVelocity = ToB2(body.velocity_);
    }
    // Where the link last put the body, which may be before the body got its Box2D one.
    def.position = ToB2(body.link_.position);
    def.angle = body.link_.angle;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    body.link_.body = FromB2(box2d_->world.CreateBody(&def));
    ApplyMass(body);
}

void PhysicsWorld::DestroyBox2DBody(Rigidbody2D& body) {
    box2d_->world.DestroyBody(ToB2(body.link_.body));
    body.link_.body = nullptr;
}

void PhysicsWorld::Attach(Collider2D& collider) {
    const Transform& transform = collider.transform();
    const Placement at = PlacementOf(transform);
    Rigidbody2D* body = NearestBody(collider);
    collider.parentStamp_ = transform.parentChangeStamp();
    BodyLink* link = nullptr;
    if (body) {
        if (!body->created_) CreateBody(*body);
        if (!collider.isTrigger_ && !body->link_.body) BuildBox2DBody(*body);
        collider.body_ = body;
        body->colliders_.push_back(&collider);
        link = &body->link_;
    } else {
        collider.staticBody_ = BodyLink{};
        // A static trigger is only a shape in the broad phase; a solid one meets dynamic bodies
        // in Box2D's world, on a static body of its own.
        if (!collider.isTrigger_) {
            b2BodyDef def;
            collider.staticBody_.body = FromB2(box2d_->world.CreateBody(&def));
        }
        Follow(collider.staticBody_, at, true);
        link = &collider.staticBody_;
    }
    collider.shapeFrame_ = FrameInBody(*link, at.world);
    collider.layer_ = collider.gameObject().layer();

    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape& shape = collider.shape_ == Collider2D::Shape::Box ? static_cast<b2Shape&>(polygon) : circle;
    SetColliderShape(collider, collider.shapeFrame_, shape);
    ProxyKind kind{collider.layer_, collider.isTrigger_, body && body->bodyType_ != RigidbodyType2D::Static};
    collider.proxy_ = box2d_->broadPhase.Create(collider, body, kind, shape, BodyTransform(*link));
    if (!collider.isTrigger_) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = body && body->bodyType_ == RigidbodyType2D::Dynamic ? 1.0f : 0.0f;
        def.filter = FilterOf(collider, body);
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        collider.fixture_ = FromB2(ToB2(link->body)->CreateFixture(&def));
        if (body) ApplyMass(*body);
    }
    collider.stamp_ = at.stamp;
    collider.shapeDirty_ = false;
    Relist(collider);
}

void PhysicsWorld::Detach(Collider2D& collider) {
    if (collider.proxy_ < 0) return;
    // Ends its contacts, the trigger ones here and the solid ones with the fixture: their exits
    // are buffered until the next delivery. It is still placed meanwhile, so the exits go to
    // the body it leaves, not to one it was just put under.
    box2d_->triggers.EndAll(collider.proxy_);
    if (collider.fixture_) {
        b2Fixture* fixture = ToB2(collider.fixture_);
        fixture->GetBody()->DestroyFixture(fixture);
        collider.fixture_ = nullptr;
    }
    box2d_->broadPhase.Destroy(collider.proxy_);
    collider.proxy_ = -1;
    if (Rigidbody2D* body = collider.body_) {
        std::erase(body->colliders_, &collider);
        collider.body_ = nullptr;
        // A dynamic body keeps its Box2D body, which the solver moves by its velocity; any other
        // gives its up with its last fixture, so Box2D holds it no longer and it is not placed
        // there each step.
        if (body->bodyType_ != RigidbodyType2D::Dynamic && body->link_.body &&
            !ToB2(body->link_.body)->GetFixtureList()) {
            DestroyBox2DBody(*body);
        } else {
            ApplyMass(*body);
        }
    } else if (collider.staticBody_.body) {
        box2d_->world.DestroyBody(ToB2(collider.staticBody_.body));
        collider.staticBody_.body = nullptr;
    }
    Relist(collider);
}

void PhysicsWorld::Update(Collider2D& collider, const Placement& at, bool layersChanged) {
    if (layersChanged && collider.gameObject().layer() != collider.layer_) {
        collider.layer_ = collider.gameObject().layer();
        box2d_->broadPhase.SetLayer(collider.proxy_, collider.layer_);
        if (collider.fixture_) {
            b2Fixture* fixture = ToB2(collider.fixture_);
            fixture->SetFilterData(FilterOf(collider, collider.body_));
            LookForNewPairs(*fixture->GetBody());
        }
    }
    if (!collider.shapeDirty_ && at.stamp == collider.stamp_) return;
    // A new parent on the way up may put it under another body (or none). Only a new parent can:
    // a body that comes above it detaches it when made (CreateBody), one that goes detaches its
    // colliders, so the search up the parents waits for a change of parent.
    if (!collider.body_ || &collider.body_->gameObject() != &collider.gameObject()) {
        const std::uint64_t parented = collider.transform().parentChangeStamp();
        if (parented != collider.parentStamp_) {
            if (NearestBody(collider) != collider.body_) {
                Detach(collider);
                Attach(collider);
                return;
            }
            collider.parentStamp_ = parented;
        }
    }
    BodyLink& link = collider.body_ ? collider.body_->link_ : collider.staticBody_;
    if (!collider.body_) Follow(link, at, false);
    Affine2D frame = FrameInBody(link, at.world);
    ShapeProxy& proxy = box2d_->broadPhase[collider.proxy_];
    if (collider.shapeDirty_ || !SameFrame(frame, collider.shapeFrame_)) {
        // Reshaped in place, not rebuilt: a shape made anew would end and restart every
        // contact it has, and a growing trigger would enter its neighbours again each step.
        collider.shapeFrame_ = frame;
        SetColliderShape(collider, frame, proxy.shape());
        box2d_->broadPhase.Reshaped(collider.proxy_);
        if (collider.fixture_) {
            b2Fixture* fixture = ToB2(collider.fixture_);
            SetColliderShape(collider, frame, *fixture->GetShape());
            b2Body* body = fixture->GetBody();
            body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes Box2D's broad phase
            if (collider.body_) ApplyMass(*collider.body_);
        }
    }
    box2d_->broadPhase.Moved(collider.proxy_, BodyTransform(link));
    collider.stamp_ = at.stamp;
    collider.shapeDirty_ = false;
}

void PhysicsWorld::ApplyMass(Rigidbody2D& body) {
    b2Body* b = ToB2(body.link_.body);
    if (!b) return;
    if (body.bodyType_ == RigidbodyType2D::Kinematic) {
        b2MassData mass;
        mass.mass = kPinnedMass;
        mass.center.SetZero();
        mass.I = 0;
        b->SetMassData(&mass);
    } else if (body.bodyType_ == RigidbodyType2D::Dynamic) {
        b->ResetMassData();
    }
}

bool PhysicsWorld::Follow(BodyLink& link, const Placement& at, bool force) {
    if (!force && at.stamp == link.stamp) return false;
    link.stamp = at.stamp;
    const Affine2D& m = at.world;
    bool turned = force || m.a != link.axisX || m.b != link.axisY;
    if (turned) {
        link.axisX = m.a;
        link.axisY = m.b;
        float length = std::hypot(m.a, m.b);
        link.angle = length > 0 ? std::atan2(m.b, m.a) : 0.0f;
        link.cos = length > 0 ? m.a / length : 1.0f;
        link.sin = length > 0 ? m.b / length : 0.0f;
    }
    Vec2 position{m.tx, m.ty};
    if (!turned && position == link.position) return false;
    link.position = position;
    if (link.body) ToB2(link.body)->SetTransform(ToB2(position), link.angle);
    return true;
}

void PhysicsWorld::WriteBack(Rigidbody2D& body) {
    BodyLink& link = body.link_;
    if (!link.body) return;
    b2Body* b = ToB2(link.body);
    Vec2 p = FromB2(b->GetPosition());
    float angle = b->GetAngle();
    bool moved = p != link.position;
    bool turned = angle != link.angle;
    if (!moved && !turned) return;
    Transform& transform = body.transform();
    if (moved) transform.SetPosition({p.x, p.y, transform.position().z});
    if (turned) {
        // By the difference: a mirrored transform's x axis is half a turn off its euler angle.
        Vec3 euler = transform.eulerAngles();
        euler.z += (angle - link.angle) * kRad2Deg;
        transform.SetEulerAngles(euler);
        const Affine2D& m = transform.LocalToWorld();
        link.axisX = m.a;
        link.axisY = m.b;
        link.angle = angle;
        link.cos = std::cos(angle);
        link.sin = std::sin(angle);
    }
    link.position = p;
    link.stamp = transform.changeStamp();
}

void PhysicsWorld::OnTriggerChanged(Collider2D& collider) {
    // A trigger is a shape in the broad phase only, a solid collider a fixture in Box2D's world
    // too: it is placed again at the next sync, and its contacts end with exits.
    Detach(collider);
}

void PhysicsWorld::OnBodyTypeChanged(Rigidbody2D& body) {
    // Built again at the next sync, with its colliders.
    DestroyBody(body);
}

void PhysicsWorld::OnFreezeRotationChanged(Rigidbody2D& body) {
    if (body.link_.body && body.bodyType_ == RigidbodyType2D::Dynamic) {
        ToB2(body.link_.body)->SetFixedRotation(body.freezeRotation_);
    }
}

}  // namespace eng

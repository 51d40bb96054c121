#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMatrix.h"

namespace eng {

struct Box2DWorld;
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
struct BodyLink;

// The engine module that runs 2D physics on Box2D. Each fixed step it writes what code moved
// (found by transform stamps) into its layered broad phase and Box2D, finds the trigger contacts
// there and the solid ones in Box2D, runs the solver for dynamic bodies and writes them back,
// then delivers the buffered contacts. Game code talks to it
// through the components and Physics2D.
class PhysicsWorld final : public Module {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world of the current application; null when it has no physics.
    static PhysicsWorld* Current();

    void AfterFixedUpdate(float dt) override;

    const LayerMatrix& layers() const { return layers_; }
    void SetLayerCollision(int a, int b, bool collide);
    void SetLayers(const LayerMatrix& layers);

    // Brings the broad phase and Box2D up to date with the transforms and colliders (before a
    // step or a query).
    void Sync();
    // Delivers the contacts that ended since the last step, e.g. before a collider goes away.
    void FlushContacts();
    // For the module's own queries (internal/Box2DWorld.h).
    Box2DWorld& box2d() { return *box2d_; }

    // From the components.
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void OnTriggerChanged(Collider2D& collider);
    void OnBodyTypeChanged(Rigidbody2D& body);
    void OnFreezeRotationChanged(Rigidbody2D& body);

  private:
    // A transform's world placement and change stamp, read together in one walk to the root.
    struct Placement {
        Affine2D world;
        std::uint64_t stamp = 0;
    };
    static Placement PlacementOf(const Transform& transform);
    // The closest body of this world on the collider's object or up its parents.
    Rigidbody2D* NearestBody(const Collider2D& collider) const;
    // Takes the body into the world, or out of it with its colliders.
    void CreateBody(Rigidbody2D& body);
    void DestroyBody(Rigidbody2D& body);
    // Its Box2D body, placed where its link is, and away again.
    void BuildBox2DBody(Rigidbody2D& body);
    void DestroyBox2DBody(Rigidbody2D& body);
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    // Where `at` is the collider's transform as Sync read it; its layer is looked at only when
    // some object's layer changed since the last sync.
    void Update(Collider2D& collider, const Placement& at, bool layersChanged);
    void ApplyMass(Rigidbody2D& body);
    void WriteBack(Rigidbody2D& body);
    void RefilterAll();
    void SetPinnedAwake(bool awake);
    template <class T>
    static void Unlist(std::vector<T*>& list, T& item, int T::*index);
    // Keeps loose_ to the colliders that their body's pass does not cover.
    void Relist(Collider2D& collider);
    // Fetch ahead of the sync's turn i in bodies_ (with their own colliders) and in loose_.
    void FetchBodiesAhead(std::size_t i) const;
    void FetchLooseAhead(std::size_t i) const;
    static bool NeedsUpdate(const Collider2D& collider, std::uint64_t stamp, bool layersChanged);
    // Places the link's body where the transform read as `at` is; true when it moved.
    bool Follow(BodyLink& link, const Placement& at, bool force);

    LayerMatrix layers_;
    std::unique_ptr<Box2DWorld> box2d_;   // filters by layers_, so it comes after it
    std::vector<Collider2D*> colliders_;  // every enabled collider on an active object
    std::vector<Collider2D*> loose_;      // those not on their body's own object, or not placed yet
    std::vector<Rigidbody2D*> bodies_;
    // Their objects: a collider whose chain of parents changed looks up its parents for a body (it
    // may have been put under one, or under another), and a component search per parent costs too
    // much.
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyObjects_;
    std::vector<Rigidbody2D*> dynamicBodies_;  // those with a Box2D body, written back after a step
    std::uint32_t nextColliderId_ = 1;
    std::uint64_t layersSeen_ = 0;  // GameObject::layerChanges() when Sync last compared layers
};

}  // namespace eng

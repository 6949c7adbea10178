#pragma once
// The physics of one engine: every enabled collider, body and navigation agent, the broad phase
// over the colliders, and the fixed step (after FixedUpdate): sync moved colliders, move the
// dynamic bodies, find trigger pairs, then deliver trigger and contact events.
//
// Transforms and shape fields report their own changes, so a sync rebuilds only the colliders
// that moved or changed shape since the last one; it runs at each fixed step and before each
// query that finds something changed, so a query sees every move made before it.
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/NavGrid.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerPairs.h"
#include "engine/physics/WorldShape.h"
#include "engine/runtime/EngineSystem.h"

namespace engine {

class Body;
class CharacterController;
class Collider;
class NavAgent;
class Transform;

class PhysicsWorld : public EngineSystem {
public:
    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;  // what a query that does not say follows

    ~PhysicsWorld() override;
    // The world of the current engine, found without a lookup while that engine stays current.
    static PhysicsWorld& Current();

    void FixedStep(float step) override;
    void AfterSequences(float delta) override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);

    // Brings the bounds of every collider whose pose or shape changed up to date.
    void SyncTransforms();
    // Rebuilds one collider's world shape now, if its pose or shape changed.
    void Refresh(Collider& collider);
    // A shape field of a registered collider was written.
    void ShapeChanged(Collider& collider);
    const WorldShape& ShapeOf(const Collider& collider) const;

    // Nearest hit of a ray (radius 0) or swept sphere; `direction` need not be unit length.
    bool Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius, int layerMask,
              bool hitTriggers, RaycastHit& hit);
    std::vector<Collider*> Overlap(const WorldShape& shape, int layerMask, bool hitTriggers);
    // Solid colliders whose bounds meet `box`, except those in `mover`'s hierarchy.
    void SolidsNear(const Aabb& box, const Transform& mover, std::vector<Collider*>& out);
    // The registered colliders `body` carries: on its object, and on children without a body.
    // Both are kept until a collider or body comes or goes or any parent changes.
    void CollidersOf(const Body& body, std::vector<Collider*>& out, bool solidOnly);
    Body* BodyOf(const Collider& collider);

    // The navigation grid for agents of this size standing at this height; baked on first use and
    // again whenever the static colliders (solid, without a body or controller) changed.
    NavGrid& NavFor(float radius, float height, float floorY);
    uint32_t staticVersion() const { return staticVersion_; }
    const std::vector<NavAgent*>& agents() const { return agents_; }

    PhysicsEvents& events() { return events_; }
    size_t colliderCount() const { return records_.size(); }
    size_t triggerPairCount() const { return triggers_.size(); }
    const AabbTree& tree() const { return tree_; }

private:
    struct Record {
        Collider* collider;
        int leaf;
        WorldShape shape;
        uint32_t moverStep = 0;  // step at which this collider last counted as a mover
        uint32_t poseVersion = 0;  // the transform's version the shape was built at
        bool shapeDirty = false;
        bool isStatic = false;  // solid, carried by no body or controller: navigation avoids it
        Body* body = nullptr;
        uint64_t layoutKey = ~0ull;  // `body` and `isStatic` hold while this equals LayoutKey()
    };
    uint64_t LayoutKey() const { return (uint64_t{layoutEpoch_} << 32) | Transform::HierarchyEpoch(); }
    void Classify(Record& r);
    struct NavEntry {
        float radius, height, floorY;
        uint32_t version;
        std::unique_ptr<NavGrid> grid;
    };

    void EnsureSynced() {
        if (Transform::AnyMoved() || !shapeDirty_.empty() || treeDue()) SyncTransforms();
    }
    bool treeDue() const { return tree_.insertsSinceRebuild() > 16 + tree_.leafCount() / 4; }
    void Rebuild(size_t index);
    void FindTriggerPairs();
    template <class T>
    void Join(std::vector<T*>& members, T& member);
    template <class T>
    void Leave(std::vector<T*>& members, T& member);

    std::vector<Record> records_;
    std::vector<Collider*> shapeDirty_;
    std::vector<Transform*> movedScratch_;
    std::vector<Collider*> moverScratch_, carriedScratch_;
    AabbTree tree_;
    std::vector<Body*> bodies_;
    std::vector<CharacterController*> controllers_;
    std::vector<NavAgent*> agents_;
    TriggerPairs triggers_;
    PhysicsEvents triggerEvents_;
    PhysicsEvents events_;  // contacts
    std::vector<TriggerPairs::Pair> pairScratch_;
    std::vector<NavEntry> navGrids_;
    uint32_t staticVersion_ = 1;
    uint32_t layoutEpoch_ = 0;
    uint32_t step_ = 0;
};

}  // namespace engine

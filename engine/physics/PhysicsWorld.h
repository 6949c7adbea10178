#pragma once
// The physics of one engine: every enabled collider, body and navigation agent, the broad phase
// over the colliders, and the fixed step (after FixedUpdate): sync moved colliders, move the
// dynamic bodies, find trigger pairs, then deliver trigger and contact events.
//
// Queries see colliders as they stood at the last sync. A sync runs at every fixed step, and
// again at the first query after a frame ended, a fixed step ran or a collider was enabled; so a
// query sees whatever scripts moved before it, except moves made since an earlier query of the
// same frame (SyncTransforms covers those). Controllers and bodies update their own bounds as
// they move.
#include <vector>

#include "engine/physics/AabbTree.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PoseStamp.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeStamp.h"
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
    void FrameEnd() override { stale_ = true; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);

    // Brings the bounds of every collider whose pose or shape changed up to date.
    void SyncTransforms();
    // Rebuilds one collider's world shape now.
    void Refresh(Collider& collider);
    const WorldShape& ShapeOf(const Collider& collider) const;

    // Nearest hit of a ray (radius 0) or swept sphere; `direction` need not be unit length.
    bool Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius, int layerMask,
              bool hitTriggers, RaycastHit& hit);
    std::vector<Collider*> Overlap(const WorldShape& shape, int layerMask, bool hitTriggers);
    // Solid colliders whose bounds meet `box`, except those in `mover`'s hierarchy.
    void SolidsNear(const Aabb& box, const Transform& mover, std::vector<Collider*>& out);
    // The registered colliders `body` carries: on its object, and on children without a body.
    void CollidersOf(const Body& body, std::vector<Collider*>& out, bool solidOnly) const;

    PhysicsEvents& events() { return events_; }
    size_t colliderCount() const { return records_.size(); }
    size_t triggerPairCount() const { return triggers_.size(); }
    const AabbTree& tree() const { return tree_; }

private:
    // Parallel arrays, one entry per collider: a sync runs through the stamps and touches a
    // record only when something changed.
    struct Record {
        Collider* collider;
        int leaf;
        WorldShape shape;
        uint32_t moverStep = 0;  // step at which this collider last counted as a mover
    };

    void EnsureSynced() {
        if (stale_) SyncTransforms();
    }
    bool Unchanged(size_t index) const {
        return stamps_[index].Unchanged() && shapeStamps_[index].Unchanged();
    }
    void Rebuild(size_t index);
    void FindTriggerPairs();
    template <class T>
    void Join(std::vector<T*>& members, T& member);
    template <class T>
    void Leave(std::vector<T*>& members, T& member);

    std::vector<Record> records_;
    std::vector<PoseStamp> stamps_;
    std::vector<ShapeStamp> shapeStamps_;
    AabbTree tree_;
    std::vector<Body*> bodies_;
    std::vector<CharacterController*> controllers_;
    std::vector<NavAgent*> agents_;
    TriggerPairs triggers_;
    PhysicsEvents triggerEvents_;
    PhysicsEvents events_;  // contacts
    std::vector<TriggerPairs::Pair> pairScratch_;
    uint32_t step_ = 0;
    bool stale_ = true;
};

}  // namespace engine

/*
 * Static entry points without state of their own: each call goes to the world that World()
 * returns, with defaults for distance, layers and triggers filled in here.
 */
#pragma once
// The queries as game code calls them, on the current engine's physics world. A query that
// does not say whether triggers count follows PhysicsWorld::queriesHitTriggers (true).
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    // Layer masks hold one bit per layer, so this is the bit of layer 2, and the casts' default
    // mask is its complement.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static PhysicsWorld& World();

    // The direction need not be unit length, since the world normalises it. On a miss, hit is left
    // reset to a default RaycastHit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Unlike the casts, this includes layer 2 by default.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static void SyncTransforms();
};

}  // namespace engine

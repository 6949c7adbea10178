/*
 * Forwards the static queries to the current world after turning the trigger option into a plain
 * yes or no. Raycast and SphereCast share one world call, a ray being a sphere of radius zero, and
 * OverlapSphere passes its sphere as a segment whose two ends coincide.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// UseGlobal reads the world's flag at each call, so changing the flag affects the next query;
// Ignore matches neither comparison and gives false.
bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::UseGlobal ? Physics::World().queriesHitTriggers
                                                   : q == QueryTriggerInteraction::Collide;
}
}  // namespace

PhysicsWorld& Physics::World() { return PhysicsWorld::Current(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return World().Cast(origin, direction, maxDistance, 0.0f, layerMask, HitTriggers(triggers), hit);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return World().Cast(origin, direction, maxDistance, radius, layerMask, HitTriggers(triggers), hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().Overlap(WorldShape::Segment(center, center, radius), layerMask, HitTriggers(triggers));
}

void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace engine

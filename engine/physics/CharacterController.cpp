#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Broadcast.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SlideMove.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
// Surfaces facing up or down more steeply than 45 degrees count as floor or ceiling.
constexpr float kFloorCos = 0.7071f;
// A move shorter than this is what resolving a resting contact leaves behind, not motion: a
// controller pressed against the floor reports no velocity.
constexpr float kRest = 1e-4f;

CollisionFlags Side(const Vector3& normal) {
    if (normal.y > kFloorCos) return CollisionFlags::Below;
    if (normal.y < -kFloorCos) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}
}  // namespace

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!registered()) return CollisionFlags::None;
    PhysicsWorld& world = PhysicsWorld::Current();
    std::vector<SlideMove::Touch> touches;
    const Vector3 done = SlideMove::Move(world, *transform, {this}, motion, touches);

    collisionFlags = CollisionFlags::None;
    for (const SlideMove::Touch& t : touches) collisionFlags |= Side(t.normal);
    isGrounded = Has(collisionFlags, CollisionFlags::Below);
    velocity = Time::deltaTime > 0 && glm::length(done) >= kRest ? done / Time::deltaTime : Vector3(0);

    std::vector<Collider*> touched;
    std::vector<ControllerColliderHit> hits;
    for (const SlideMove::Touch& t : touches) {
        touched.push_back(t.collider);
        Body* body = t.collider->attachedBody();
        hits.push_back({Ref<CharacterController>(this), Ref<Collider>(t.collider),
                        Ref<Body>(body && !body->isKinematic ? body : nullptr), t.point, t.normal,
                        math::Normalized(motion), t.travelled});
    }
    for (Collider* begun : touching_.Begin(touched)) {
        for (const ControllerColliderHit& h : hits) {
            if (h.collider.Get() != begun) continue;
            Body* other = begun->attachedBody();
            world.events().Queue({PhysicsEvent::Kind::CollisionEnter, Ref<Collider>(this), h.collider, h.point,
                                  h.normal, velocity, other ? other->velocity : Vector3(0)});
        }
    }
    // After the move is complete, so a callback sees the controller's new state.
    const CollisionFlags flags = collisionFlags;
    for (const ControllerColliderHit& h : hits)
        if (h.collider && !IsDestroyed()) Broadcast(*gameObject, [&](Component& c) { c.OnControllerColliderHit(h); });
    return flags;
}

REGISTER_COMPONENT(CharacterController, Collider) {
    type.Field("height", &CharacterController::height)
        .Field("radius", &CharacterController::radius)
        .Field("center", &CharacterController::center);
}

}  // namespace engine

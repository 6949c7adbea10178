/*
 * Advances a body by one fixed step and ties its registration in the physics world to being
 * enabled. Forces gather in force_ until Step spends them, while impulses change velocity at once.
 * Step updates velocity first, moves with the new value, then takes out what the contacts absorb
 * and queues collision events.
 */
#include "engine/physics/Body.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SlideMove.h"

namespace engine {

namespace {
// Share of the normal push that friction takes from sliding: bodies come to rest on floors.
constexpr float kFriction = 0.4f;
}  // namespace

Body::~Body() {
    if (world_) world_->Remove(*this);
}

// Joins whichever world is current, while leaving goes through world_, which is null for a body
// that has joined none.
void Body::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Body::OnDisable() {
    if (world_) world_->Remove(*this);
}

// Kinematic bodies ignore pushes silently; a mass of 0 or less is logged, and refusing it keeps
// the impulse division valid.
bool Body::CanTakePush(const char* what) const {
    if (isKinematic) return false;
    if (mass > 0) return true;
    Debug::LogError(std::string("Body on ") + gameObject->name + ": mass must be above 0; " + what + " ignored");
    return false;
}

void Body::AddForceAtPosition(const Vector3& force, const Vector3&) {
    if (CanTakePush("force")) force_ += force;
}

void Body::AddImpulseAtPosition(const Vector3& impulse, const Vector3&) {
    if (CanTakePush("impulse")) velocity += impulse / mass;
}

void Body::Step(PhysicsWorld& world, float step) {
    if (isKinematic) {
        // Drops force gathered before the body became kinematic, so it cannot act later.
        force_ = Vector3(0);
        return;
    }
    if (useGravity) velocity += world.gravity * step;
    if (mass > 0) velocity += force_ / mass * step;
    force_ = Vector3(0);
    // Kept for the events, since the contacts below change velocity.
    const Vector3 arriving = velocity;

    std::vector<Collider*> own;
    world.CollidersOf(*this, own, true);
    std::vector<SlideMove::Touch> touches;
    SlideMove::Move(world, *transform, own, velocity * step, touches);

    std::vector<Collider*> touched;
    for (const SlideMove::Touch& t : touches) {
        touched.push_back(t.collider);
        const float into = glm::dot(velocity, t.normal);
        // Already leaving or sliding along this surface, perhaps because an earlier touch removed
        // the inward part.
        if (into >= 0) continue;
        velocity -= t.normal * into;
        const Vector3 slide = velocity - t.normal * glm::dot(velocity, t.normal);
        const float speed = glm::length(slide);
        // Velocity (3, -5, 0) on a floor first becomes (3, 0, 0); friction then takes 5 * 0.4 = 2,
        // leaving 1. The cap at speed stops friction from reversing the slide.
        if (speed > 0) velocity -= slide * (std::min(speed, -into * kFriction) / speed);
    }
    for (Collider* begun : touching_.Begin(touched)) {
        for (const SlideMove::Touch& t : touches) {
            if (t.collider != begun) continue;
            Body* other = begun->attachedBody();
            world.events().Queue({PhysicsEvent::Kind::CollisionEnter, Ref<Collider>(t.own), Ref<Collider>(begun), t.point,
                                  t.normal, arriving, other ? other->velocity : Vector3(0)});
        }
    }
}

REGISTER_COMPONENT(Body, Component) {
    type.Field("mass", &Body::mass)
        .Field("isKinematic", &Body::isKinematic)
        .Field("useGravity", &Body::useGravity)
        .Field("velocity", &Body::velocity);
}

}  // namespace engine

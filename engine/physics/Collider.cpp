/*
 * Ties a collider's lifetime and field writes to the physics world it is registered with, and
 * answers body and shape queries from that world while registered.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // A scene torn down with its engine frees objects without OnDisable.
    if (world_) world_->Remove(*this);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::OnFieldsWritten() {
    if (world_) world_->ShapeChanged(*this);
}

Body* Collider::attachedBody() const {
    return world_ ? world_->BodyOf(*this) : gameObject->GetComponentInParent<Body>();
}

const WorldShape& Collider::worldShape() const {
    // Returned by reference to every unregistered collider, so it has to outlive the call.
    static const WorldShape nowhere;
    return world_ ? world_->ShapeOf(*this) : nowhere;
}

REGISTER_COMPONENT(Collider, Behaviour) { type.Field("isTrigger", &Collider::isTrigger); }

}  // namespace engine

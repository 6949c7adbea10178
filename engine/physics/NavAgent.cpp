#include "engine/physics/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

NavAgent::~NavAgent() {
    if (world_) world_->Remove(*this);
}

void NavAgent::OnEnable() { PhysicsWorld::Current().Add(*this); }

void NavAgent::OnDisable() {
    if (world_) world_->Remove(*this);
}

void NavAgent::SetDestination(const Vector3& target) {
    destination_ = target;
    hasPath_ = true;
}

void NavAgent::ResetPath() {
    hasPath_ = false;
    velocity = Vector3(0);
}

Vector3 NavAgent::Offset() const {
    Vector3 d = destination_ - transform->position();
    d.y = 0;
    return d;
}

float NavAgent::remainingDistance() const { return hasPath_ ? glm::length(Offset()) : 0.0f; }

Vector3 NavAgent::desiredVelocity() const {
    if (!hasPath_ || !(speed > 0)) return Vector3(0);
    const Vector3 d = Offset();
    const float distance = glm::length(d);
    return distance > stoppingDistance && distance > 1e-6f ? d / distance * speed : Vector3(0);
}

void NavAgent::Step(float delta) {
    velocity = Vector3(0);
    const Vector3 desired = desiredVelocity();
    if (delta <= 0 || desired == Vector3(0)) return;
    const Vector3 direction = desired / speed;
    // Never past the stopping distance, so an agent arrives without overshooting.
    const float walk = std::min(speed * delta, remainingDistance() - stoppingDistance);
    if (updateRotation) transform->SetRotation(math::LookRotation(direction));
    if (!updatePosition) return;
    transform->SetPosition(transform->position() + direction * walk);
    velocity = direction * (walk / delta);
}

REGISTER_COMPONENT(NavAgent, Behaviour) {
    type.Field("speed", &NavAgent::speed)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("updatePosition", &NavAgent::updatePosition)
        .Field("updateRotation", &NavAgent::updateRotation);
}

}  // namespace engine

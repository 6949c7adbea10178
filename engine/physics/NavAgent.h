#pragma once
// Walks its object towards a destination on the ground plane, in a straight line at `speed`,
// and stops `stoppingDistance` short of it. Distances are measured across the plane; the object
// keeps its height. The physics world steps agents once a frame, after the scripts' Update and
// sequences, so a destination set in Update is walked towards in the same frame. With
// `updatePosition` off the agent only steers: whoever moves the object reads desiredVelocity().
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

class NavAgent : public Behaviour {
public:
    float speed = 3.5f;
    float stoppingDistance = 0.0f;
    bool updatePosition = true;
    bool updateRotation = true;
    Vector3 velocity{0};  // what it walked in the last frame, per second

    ~NavAgent() override;

    void SetDestination(const Vector3& target);
    void ResetPath();
    bool hasPath() const { return hasPath_; }
    Vector3 destination() const { return destination_; }
    // Across the ground plane; 0 without a destination.
    float remainingDistance() const;
    // Towards the destination at `speed` until within the stopping distance, then zero.
    Vector3 desiredVelocity() const;

    void Step(float delta);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vector3 Offset() const;

    PhysicsWorld* world_ = nullptr;
    Vector3 destination_{0};
    bool hasPath_ = false;
};

}  // namespace engine

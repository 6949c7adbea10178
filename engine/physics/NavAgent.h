#pragma once
// Walks its object to a destination along a path over the navigation grid of the scene's static
// colliders (see NavGrid), at up to `speed`, speeding up at `acceleration` and turning at up to
// `angularSpeed`, and stops `stoppingDistance` short of the path's end. Paths are found when the
// destination is set, and again when the static colliders change (a door opens). The object moves
// through its character controller, or its own solid colliders slide against the world's, so it
// never passes through a wall; it keeps its height. Agents that meet step aside for each other.
// The physics world steps agents once a frame, after the scripts' Update and sequences. With
// `updatePosition` off the agent only steers: whoever moves the object reads desiredVelocity().
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/NavGrid.h"

namespace engine {

class PhysicsWorld;

class NavAgent : public Behaviour {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool updatePosition = true;
    bool updateRotation = true;
    Vector3 velocity{0};  // what it walked in the last frame, per second

    ~NavAgent() override;

    void SetDestination(const Vector3& target);
    void ResetPath();
    Vector3 destination() const { return destination_; }
    // A destination is set but its path waits for the agent to be enabled.
    bool pathPending() const { return hasDestination_ && pending_; }
    bool hasPath() const { return hasDestination_ && !pending_ && !path_.corners.empty(); }
    // The path ends at the destination itself (false: at the nearest point that can be reached).
    bool reachable() const { return hasPath() && path_.complete; }
    const NavPath& path() const { return path_; }
    // Along the path, across the ground plane; 0 without a path.
    float remainingDistance() const;
    // Along the path at `speed` until within the stopping distance, then zero.
    Vector3 desiredVelocity() const;
    // The path from this agent to `target`, without walking it; false when there is none at all.
    bool CalculatePath(const Vector3& target, NavPath& out);

    void Step(float delta);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Repath();
    // Where walking `distance` along the path from here leads, and the corner then walked towards.
    Vector3 AlongPath(float distance, size_t& corner) const;
    Vector3 Avoid(const Vector3& direction) const;
    void MoveBy(const Vector3& motion);

    PhysicsWorld* world_ = nullptr;
    Vector3 destination_{0};
    bool hasDestination_ = false;
    bool pending_ = false;
    NavPath path_;
    size_t corner_ = 1;  // the corner walked towards
    uint32_t gridVersion_ = 0;
    float currentSpeed_ = 0;
};

}  // namespace engine

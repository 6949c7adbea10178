#pragma once
// A physics body: moves its object's colliders (on its object and on children without a body of
// their own) under gravity, forces and impulses, in fixed steps, and rests on solid colliders.
// A kinematic body is moved only by whoever sets its transform. Bodies do not turn: a push at a
// point moves a body as the same push at its centre would.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/TouchMemory.h"

namespace engine {

class PhysicsWorld;

class Body : public Component {
public:
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    Vector3 velocity{0};

    ~Body() override;

    // A force acting over the next fixed step.
    void AddForceAtPosition(const Vector3& force, const Vector3& position);
    // A change of momentum now.
    void AddImpulseAtPosition(const Vector3& impulse, const Vector3& position);

    // One fixed step: integrate, move against solid colliders, remember what it touched.
    void Step(PhysicsWorld& world, float step);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool CanTakePush(const char* what) const;

    PhysicsWorld* world_ = nullptr;
    // The colliders it carries, as the world last found them (see PhysicsWorld::CollidersOf).
    std::vector<class Collider*> carried_;
    uint64_t carriedKey_ = ~0ull;
    Vector3 force_{0};
    TouchMemory touching_;
};

}  // namespace engine

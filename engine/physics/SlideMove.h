#pragma once
// Moves an object's own colliders through the solid colliders around them: the motion goes in
// steps short enough not to pass through anything, each step is pushed back out of what it sank
// into, and what is left of the motion slides along the surfaces touched. Shared by the
// character controller and dynamic bodies.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Transform;

class SlideMove {
public:
    struct Touch {
        Collider* collider;  // the solid collider touched
        Collider* own;       // which of the mover's colliders touched it
        Vector3 point;
        Vector3 normal;      // pushes the mover away
        float travelled;     // how far the mover had come when it touched
    };
    // Touching within this distance while moving towards a surface counts as a contact.
    static constexpr float kTouch = 1e-3f;

    // Moves `mover` (carrying the solid colliders `own`) by `motion`; returns the displacement
    // done and fills `touches` with the first contact with each collider.
    static Vector3 Move(PhysicsWorld& world, Transform& mover, const std::vector<Collider*>& own,
                        const Vector3& motion, std::vector<Touch>& touches);
};

}  // namespace engine

/*
 * Checks that seven physics component types can be looked up by name, expose exactly the listed
 * fields and can be added to an object through their type record alone.
 */
#include "PhysicsFixture.h"

namespace physics_test {

// Scenes build physics objects by name and set their fields by name.
TEST_F(PhysicsFixture, EveryPhysicsComponentCanBeBuiltAndSetByName) {
    struct Expected {
        const char* type;
        std::vector<std::string> fields;
    } cases[] = {
        {"BoxCollider", {"isTrigger", "center", "size"}},
        {"SphereCollider", {"isTrigger", "center", "radius"}},
        {"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
        {"CharacterController", {"isTrigger", "height", "radius", "center"}},
        {"Body", {"mass", "isKinematic", "useGravity", "velocity"}},
        {"NavAgent",
         {"speed", "angularSpeed", "acceleration", "stoppingDistance", "radius", "height", "updatePosition",
          "updateRotation"}},
        {"BodyMover", {"movingTurnSpeed", "stationaryTurnSpeed"}},
    };
    for (const Expected& e : cases) {
        const TypeInfo* type = TypeRegistry::Find(e.type);
        ASSERT_TRUE(type) << e.type;
        std::vector<std::string> names;
        for (const FieldInfo* f : type->AllFields()) names.push_back(f->name);
        // Whole lists are compared, so a field that is added, dropped or moved to another place in
        // the order fails here.
        EXPECT_EQ(names, e.fields) << e.type;
        Component* made = Place(e.type, {0, 0, 0})->AddComponent(*type);
        ASSERT_TRUE(made) << e.type;
        EXPECT_EQ(&made->Type(), type);
    }
    // Four of the seven types count as colliders: the box, sphere and capsule colliders and the
    // character controller.
    EXPECT_EQ(Physics::World().colliderCount(), 4u);
}

}  // namespace physics_test

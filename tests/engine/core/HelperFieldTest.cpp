/*
 * Checks that values inside helper structs can be registered as fields of a component and reached
 * by name. The registration pairs a member of Sway with a member of the helper it holds. The tests
 * look a field up in the type, write through the address it gives for one component, then read the
 * plain C++ member back. A clone of the object must hold the same values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace helper_field_test {

// A plain helper the component holds by value; its settings are listed as the component's own.
struct Spring {
    float stiffness = 0;
    std::vector<float> curve;
};

// A helper that shares its base with another kind of helper; the base's settings are its own too.
struct DampedSpring : Spring {
    float damping = 0;
};

struct Sway : Behaviour {
    float speed = 0;
    // Two helpers of one type, so a lookup that mixed up the holders would show as a 7 where 3 was
    // written.
    Spring spring;
    Spring other;
    DampedSpring damped;
};

REGISTER_COMPONENT(Sway, Behaviour) {
    // The first pointer picks the helper inside Sway and the second picks the value inside that
    // helper, which is how springStiffness and otherStiffness can share &Spring::stiffness.
    type.Field("speed", &Sway::speed)
        .Field("springStiffness", &Sway::spring, &Spring::stiffness)
        .Field("springCurve", &Sway::spring, &Spring::curve)
        .Field("otherStiffness", &Sway::other, &Spring::stiffness)
        .Field("dampedStiffness", &Sway::damped, &DampedSpring::stiffness)
        .Field("damping", &Sway::damped, &DampedSpring::damping);
}

TEST(HelperFields, AreReachedByNameThroughTheirHolderAndCopiedWithTheComponent) {
    Engine engine;
    auto* sway = GameObject::Create("Sway")->AddComponent<Sway>();
    const TypeInfo& type = sway->Type();
    const FieldInfo* spring = type.FindField("springStiffness");
    const FieldInfo* other = type.FindField("otherStiffness");
    ASSERT_TRUE(spring && other && type.FindField("springCurve"));
    EXPECT_EQ(spring->type->kind, FieldKind::Float);
    EXPECT_EQ(type.FindField("springCurve")->type->kind, FieldKind::List);

    *static_cast<float*>(spring->Address(*sway)) = 3;
    *static_cast<float*>(other->Address(*sway)) = 7;
    // The address comes untyped, so the cast has to name the member's exact type.
    static_cast<std::vector<float>*>(type.FindField("springCurve")->Address(*sway))->assign({0, 1, 0});
    EXPECT_EQ(sway->spring.stiffness, 3);
    EXPECT_EQ(sway->other.stiffness, 7);
    EXPECT_EQ(sway->spring.curve, (std::vector<float>{0, 1, 0}));

    auto* copy = GameObject::Instantiate(*sway->gameObject)->GetComponent<Sway>();
    EXPECT_EQ(copy->spring.stiffness, 3);
    EXPECT_EQ(copy->other.stiffness, 7);
    EXPECT_EQ(copy->spring.curve, (std::vector<float>{0, 1, 0}));
}

TEST(HelperFields, IncludeTheFieldsOfTheHelpersBase) {
    Engine engine;
    auto* sway = GameObject::Create("Sway")->AddComponent<Sway>();
    // In C++ &DampedSpring::stiffness has the type float Spring::*, as the member is declared in
    // the base, while its holder is a DampedSpring. The address must still land inside damped.
    const FieldInfo* stiffness = sway->Type().FindField("dampedStiffness");
    const FieldInfo* damping = sway->Type().FindField("damping");
    ASSERT_TRUE(stiffness && damping);
    *static_cast<float*>(stiffness->Address(*sway)) = 4;
    *static_cast<float*>(damping->Address(*sway)) = 0.5f;
    EXPECT_EQ(sway->damped.stiffness, 4);
    EXPECT_EQ(sway->damped.damping, 0.5f);
    EXPECT_EQ(sway->spring.stiffness, 0);
}

}  // namespace helper_field_test

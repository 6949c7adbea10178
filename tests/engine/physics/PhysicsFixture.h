#pragma once
// A fresh engine per test, with helpers that place colliders in code and run fixed steps.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "support/CaseName.h"
#include "support/VectorNear.h"

namespace physics_test {

using namespace engine;

using testing_support::CaseName;
using testing_support::Near;

class PhysicsFixture : public ::testing::Test {
public:
    Engine engine;

    static GameObject* Place(const std::string& name, const Vector3& position,
                             const Quaternion& rotation = math::Identity(), const Vector3& scale = Vector3(1)) {
        GameObject* o = GameObject::Create(name);
        o->transform->localPosition = position;
        o->transform->localRotation = rotation;
        o->transform->localScale = scale;
        return o;
    }
    static BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size,
                            const Quaternion& rotation = math::Identity()) {
        auto* box = Place(name, position, rotation)->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // A floor whose top face is at height `top`.
    static BoxCollider* Floor(float top = 0.0f) { return Box("Floor", {0, top - 0.5f, 0}, {40, 1, 40}); }

    // Frames of exactly one fixed step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(Time::fixedDeltaTime);
    }
};

}  // namespace physics_test

/*
 * Checks how objects and components are looked up by name, tag, type and path, and how transforms
 * combine along a parent chain. Each test builds a small hierarchy through the fixture's engine,
 * then queries it, often again after switching an object on or off. The small class family below
 * lets lookups by base type be told apart from exact matches.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

struct Base : Behaviour {};
struct Derived : Base {};
struct Other : Behaviour {};

class Finding : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture per test, so the exact counts below start from a fresh
    // engine.
    Engine engine;
};

TEST_F(Finding, ByNameTagAndTypeSeeActiveObjectsOnly) {
    GameObject* shown = GameObject::Create("target");
    shown->tag = "Player";
    shown->AddComponent<Derived>();
    GameObject* hidden = GameObject::Create("hidden");
    hidden->tag = "Player";
    hidden->AddComponent<Other>();
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("target"), shown);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), shown);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Base>(), shown->GetComponent<Base>());
    hidden->SetActive(true);
    // Derived on one object and Other on the other make two; transforms are not counted.
    EXPECT_EQ(FindObjectsOfType<Behaviour>().size(), 2u);
}

TEST_F(Finding, GetComponentFindsDerivedTypesInOrder) {
    GameObject* o = GameObject::Create("o");
    auto* other = o->AddComponent<Other>();
    auto* derived = o->AddComponent<Derived>();
    // Other was added first but is not a Base, so the search passes over it.
    EXPECT_EQ(o->GetComponent<Base>(), derived);
    EXPECT_EQ(o->GetComponent<Behaviour>(), other);
    EXPECT_EQ(o->GetComponents<Behaviour>().size(), 2u);
    EXPECT_EQ(o->GetComponent<Transform>(), o->transform);
}

TEST_F(Finding, ChildrenByPathAndComponentsInChildren) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid");
    GameObject* leaf = GameObject::Create("leaf");
    mid->transform->SetParent(root->transform);
    leaf->transform->SetParent(mid->transform);
    auto* c = leaf->AddComponent<Other>();
    EXPECT_EQ(root->transform->Find("mid/leaf"), leaf->transform);
    EXPECT_EQ(GameObject::Find("root/mid/leaf"), leaf);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), c);
    // The upward search starts at the object itself, so leaf's own transform wins over mid's.
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform);
    mid->SetActive(false);
    // Only mid was switched off, yet leaf below it is skipped too.
    EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), c);
    EXPECT_EQ(root->transform->Find("mid/leaf"), leaf->transform);  // inactive children count
}

TEST_F(Finding, WorldPoseFollowsTheParentChain) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    parent->transform->localPosition = {1, 2, 3};
    parent->transform->localRotation = math::Euler(0, 90, 0);
    // With false the child keeps its local rotation, so it takes on the parent's yaw, which the
    // last check reads as 90.
    child->transform->SetParent(parent->transform, false);
    child->transform->localPosition = {0, 0, 1};
    // The yaw turns local (0, 0, 1) into (1, 0, 0); adding the parent's (1, 2, 3) gives (2, 2, 3).
    Vector3 p = child->transform->position();
    EXPECT_NEAR(p.x, 2, 1e-5);  // forward of a 90 degree yaw is +X
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    child->transform->SetParent(nullptr);  // keeps its world pose
    EXPECT_NEAR(child->transform->localPosition.x, 2, 1e-5);
    EXPECT_NEAR(child->transform->eulerAngles().y, 90, 1e-3);
}

}  // namespace

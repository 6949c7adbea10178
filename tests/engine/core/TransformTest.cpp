/*
 * Guards the cached world poses of transforms. Tests read a pose to fill the cache, change
 * something on the object or above it in the chain, and read again; the result must match a matrix
 * worked out afresh from the local fields. Further tests cover writes through reflection, writes
 * that change nothing, and a chain of 100,000 links.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace {

// The world matrix from the local fields alone, as the chain defines it.
Matrix4 FromScratch(const Transform& t) {
    // Walks from the transform up to the root and puts each ancestor's translation, rotation and
    // scale on the left. A leaf at (0, 0, 1) under a parent at (5, 0, 0) starts as a shift by (0,
    // 0, 1) and ends as one by (5, 0, 1).
    Matrix4 m(1);
    for (const Transform* at = &t; at; at = at->parent())
        m = glm::translate(Matrix4(1), Vector3(at->localPosition)) * glm::mat4_cast(Quaternion(at->localRotation)) *
            glm::scale(Matrix4(1), Vector3(at->localScale)) * m;
    return m;
}

// A failed ASSERT leaves this helper but not the calling test, so the later changes are still
// tried. The first index is the column, as glm stores matrices by column.
void ExpectNear(const Matrix4& a, const Matrix4& b, const std::string& how) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) ASSERT_NEAR(a[c][r], b[c][r], 1e-4f) << how << " [" << c << "][" << r << "]";
}

TEST(TransformCache, EveryKindOfChangeReachesTheCachedWorldPose) {
    Engine engine;
    GameObject* top = GameObject::Create("top");
    GameObject* middle = GameObject::Create("middle");
    GameObject* leaf = GameObject::Create("leaf");
    GameObject* other = GameObject::Create("other");
    middle->transform->SetParent(top->transform, false);
    leaf->transform->SetParent(middle->transform, false);
    leaf->transform->localPosition = {0, 0, 1};
    other->transform->localPosition = {5, 0, 0};

    struct Change {
        const char* how;
        std::function<void()> apply;
    };
    // The changes build on one another, so their order matters: "new parent moved" reaches the
    // leaf because the entry before it hung middle under other.
    const std::vector<Change> changes = {
        {"own field assigned", [&] { leaf->transform->localPosition = {1, 2, 3}; }},
        {"own field added to", [&] { leaf->transform->localPosition += Vector3(0, 1, 0); }},
        {"own rotation turned", [&] { leaf->transform->Rotate({0, 30, 0}); }},
        {"world position set", [&] { leaf->transform->SetPosition({4, 4, 4}); }},
        {"parent scaled", [&] { middle->transform->localScale = {2, 1, 3}; }},
        {"grandparent turned", [&] { top->transform->localRotation = math::Euler(10, 70, 0); }},
        {"grandparent moved twice unread", [&] {
             top->transform->localPosition = {1, 0, 0};
             top->transform->localPosition *= 3.0f;
         }},
        {"moved to another parent", [&] { middle->transform->SetParent(other->transform, false); }},
        {"new parent moved", [&] { other->transform->localPosition = {-2, 1, 0}; }},
        {"detached keeping its place", [&] { leaf->transform->SetParent(nullptr); }},
    };
    for (const Change& c : changes) {
        Vector3 before = leaf->transform->position();  // read, so the caches are fresh before the change
        (void)before;
        c.apply();
        ExpectNear(leaf->transform->localToWorldMatrix(), FromScratch(*leaf->transform), c.how);
        // Column 3 of the matrix holds the translation, so position() is checked apart from the
        // matrix, in case the two are answered differently.
        EXPECT_NEAR(glm::length(leaf->transform->position() - Vector3(FromScratch(*leaf->transform)[3])), 0, 1e-4f)
            << c.how;
    }
}

TEST(TransformCache, ReflectedWritesAreSeenToo) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform->SetParent(parent->transform, false);
    // This read fills the cache with the old pose; without it the later read might be the first
    // and would prove nothing about stale values.
    EXPECT_EQ(child->transform->position(), Vector3(0));
    // As the runner's `set` and the animator write: in place, then the owner is told.
    const FieldInfo* field = parent->transform->Type().FindField("localPosition");
    ASSERT_NE(field, nullptr);
    *static_cast<Vector3*>(field->Address(*parent->transform)) = {0, 7, 0};
    // The write above went through a plain Vector3 pointer, past the field's own assignment, so
    // this call is what makes the child's cached pose out of date.
    parent->transform->OnFieldsWritten();
    EXPECT_EQ(child->transform->position(), Vector3(0, 7, 0));
}

// A write of the bits a field holds tells no one; any other bits, even a zero's sign, are a change.
TEST(TransformCache, OnlyWritesThatChangeTheBitsCountAsMoves) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform->SetParent(parent->transform, false);
    parent->transform->localPosition = {1, 0, 2};
    struct Write {
        const char* how;
        std::function<void()> apply;
        bool moves;
    };
    // Each write starts from what the one before left. The third replaces 0 by -0, which == would
    // call equal, so just a comparison of bits finds it. The fourth keeps that -0 and moves z to
    // 2.0000002f, the next float above 2.
    const Write writes[] = {
        {"the same position", [&] { parent->transform->localPosition = Vector3(1, 0, 2); }, false},
        {"the same rotation", [&] { parent->transform->localRotation = math::Identity(); }, false},
        {"a zero of the other sign", [&] { parent->transform->localPosition = Vector3(1, -0.0f, 2); }, true},
        {"a position a step away", [&] { parent->transform->localPosition = Vector3(1, -0.0f, 2.0000002f); }, true},
    };
    for (const Write& w : writes) {
        (void)child->transform->position();
        // The version is taken after a read of the position, so that a refresh still pending from
        // an earlier write isn't counted as this one's.
        const uint32_t before = child->transform->version();
        w.apply();
        EXPECT_EQ(child->transform->version() != before, w.moves) << w.how;
        ExpectNear(child->transform->localToWorldMatrix(), FromScratch(*child->transform), w.how);
    }
}

// A chain far deeper than any stack: building, reading, moving, casting against and destroying
// it all stay linear and iterative.
TEST(TransformCache, AHundredThousandDeepChainIsBuiltMovedAndLeft) {
    Engine engine;
    constexpr int kDepth = 100000;
    GameObject* root = GameObject::Create("root");
    Transform* at = root->transform;
    for (int i = 1; i < kDepth; ++i) {
        GameObject* o = GameObject::Create("link");
        o->transform->SetParent(at, false);
        o->transform->localPosition = {0, 0, 0.001f};
        at = o->transform;
    }
    at->gameObject->AddComponent<BoxCollider>();
    engine.Tick(Time::fixedDeltaTime);
    // The tip is 99,999 steps of 0.001 from the root, about 99.999; the wide tolerance leaves room
    // for the rounding of that many float additions.
    EXPECT_NEAR(at->position().z, 0.001f * (kDepth - 1), 0.05f);

    root->transform->localPosition = {0, 10, 0};
    EXPECT_NEAR(at->position().y, 10.0f, 1e-4f);
    RaycastHit hit;
    // The ray starts 5 before the tip and is 10 long. No frame runs between moving the root and
    // this cast, so the collider's new place must count without one.
    ASSERT_TRUE(Physics::Raycast({0, 10, at->position().z - 5}, {0, 0, 1}, hit, 10.0f));
    EXPECT_EQ(hit.collider.Get()->gameObject, at->gameObject);

    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(at->gameObject->activeInHierarchy());
    EXPECT_EQ(root->GetComponentInChildren<BoxCollider>(), at->gameObject->GetComponent<BoxCollider>());
    Destroy(root);
    engine.Tick(Time::fixedDeltaTime);
    // Everything below the root but nothing else is named "link", so finding none shows that
    // destroying the root took its descendants along.
    EXPECT_EQ(GameObject::Find("link"), nullptr);
}

}  // namespace

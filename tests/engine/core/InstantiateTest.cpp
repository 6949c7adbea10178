#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace {

// A copy of a chain far deeper than any stack: every link, its pose, its components and an
// inactive link's state come across, and the original is left as it was.
TEST(Instantiate, CopiesAHundredThousandDeepChain) {
    Engine engine;
    constexpr int kDepth = 100000, kInactive = 50000;
    GameObject* root = GameObject::Create("root");
    Transform* at = root->transform;
    for (int i = 1; i < kDepth; ++i) {
        GameObject* o = GameObject::Create(i == kDepth - 1 ? "tip" : "link");
        o->transform->SetParent(at, false);
        o->transform->localPosition = {0, 0, 0.001f};
        if (i == kInactive) o->SetActive(false);
        at = o->transform;
    }
    at->gameObject->AddComponent<BoxCollider>()->size = {2, 3, 4};
    engine.Tick(Time::fixedDeltaTime);

    GameObject* copy = GameObject::Instantiate(*root);
    copy->transform->localPosition = {5, 0, 0};
    int depth = 1;
    Transform* link = copy->transform;
    for (; !link->children().empty(); ++depth) {
        ASSERT_EQ(link->children().size(), 1u) << "at depth " << depth;
        link = link->children().front();
        EXPECT_EQ(link->gameObject->activeSelf(), depth != kInactive) << "at depth " << depth;
    }
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(link->gameObject->name, "tip");
    EXPECT_NE(link, at);
    auto* box = link->gameObject->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Vector3(box->size), Vector3(2, 3, 4));
    EXPECT_NEAR(link->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(link->position().z, 0.001f * (kDepth - 1), 0.05f);
    Destroy(copy);
    engine.Tick(Time::fixedDeltaTime);
    EXPECT_EQ(GameObject::Find("tip"), nullptr);  // the copy's is gone, the original's is inactive
    EXPECT_EQ(root->transform->children().size(), 1u);
    EXPECT_EQ(at->gameObject->GetComponent<BoxCollider>()->gameObject, at->gameObject);
    EXPECT_NEAR(at->position().x, 0.0f, 1e-4f);
}

}  // namespace

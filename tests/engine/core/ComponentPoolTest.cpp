#include <gtest/gtest.h>

#include "engine/core/ComponentPool.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

struct Pooled : Behaviour {
    void Update() override { ++updates; }
    int updates = 0;
};

TEST(ComponentPool, OneClassMadeInARowLiesSideBySideAndFreedBlocksAreReused) {
    Engine engine;
    std::vector<Pooled*> made;
    for (int i = 0; i < 64; ++i) made.push_back(GameObject::Create("o")->AddComponent<Pooled>());
    // Objects and transforms are made in between; components of one size still come in order.
    const auto stride = reinterpret_cast<std::byte*>(made[1]) - reinterpret_cast<std::byte*>(made[0]);
    EXPECT_GE(stride, static_cast<std::ptrdiff_t>(sizeof(Pooled)));
    EXPECT_LT(stride, static_cast<std::ptrdiff_t>(sizeof(Pooled) + 16));
    int ordered = 0;
    for (size_t i = 1; i < made.size(); ++i) ordered += reinterpret_cast<std::byte*>(made[i]) - reinterpret_cast<std::byte*>(made[i - 1]) == stride;
    EXPECT_GE(ordered, 60);

    Pooled* gone = made[10];
    DestroyImmediate(gone->gameObject);
    engine.Tick(1.0 / 60);  // freed at the end of the frame
    EXPECT_EQ(GameObject::Create("again")->AddComponent<Pooled>(), gone) << "the freed block is used again";
}

TEST(ComponentPool, BlocksGoBackWhereTheyCameFromWhicheverWayThePoolIsSwitched) {
    Engine engine;
    GameObject* pooled = GameObject::Create("pooled");
    pooled->AddComponent<Pooled>();
    ComponentPool::SetEnabled(false);
    GameObject* heap = GameObject::Create("heap");
    auto* fromHeap = heap->AddComponent<Pooled>();
    engine.Tick(1.0 / 60);
    EXPECT_EQ(fromHeap->updates, 1);
    DestroyImmediate(pooled);  // a pool block freed while the pool is off
    ComponentPool::SetEnabled(true);
    DestroyImmediate(heap);  // a heap block freed while the pool is on
    engine.Tick(1.0 / 60);
    EXPECT_TRUE(ComponentPool::enabled());
}

}  // namespace

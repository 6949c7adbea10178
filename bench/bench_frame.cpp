// One engine frame with many idle behaviours, and with many sequences waiting on long waits.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Sequence.h"

using namespace engine;

namespace {

// Defines Update so the frame loop visits it; the body does nothing.
struct Idle : Behaviour {
    void Update() override { benchmark::DoNotOptimize(this); }
};

struct Waiter : Behaviour {
    Sequence Wait() { co_await WaitSeconds(10); }
};

void BM_FrameIdleBehaviours(benchmark::State& state) {
    Engine engine;
    const auto n = state.range(0);
    for (int64_t i = 0; i < n; ++i) GameObject::Create("idle")->AddComponent<Idle>();
    engine.Tick(1.0 / 60);  // Start runs once
    for (auto _ : state) engine.Tick(1.0 / 60);
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameIdleBehaviours)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_FrameWaitingSequences(benchmark::State& state) {
    Engine engine;
    const auto n = state.range(0);
    // A few owners, each holding many sequences: the cost measured is the waits, not Update.
    std::vector<Waiter*> owners;
    for (int i = 0; i < 100; ++i) owners.push_back(GameObject::Create("w")->AddComponent<Waiter>());
    for (int64_t i = 0; i < n; ++i) {
        Waiter* owner = owners[static_cast<size_t>(i) % owners.size()];
        owner->StartSequence(owner->Wait());
    }
    engine.Tick(1.0 / 60);
    // Frames of zero length keep every wait pending however long the benchmark runs.
    for (auto _ : state) engine.Tick(0.0);
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWaitingSequences)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

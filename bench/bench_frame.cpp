// One engine frame with many idle behaviours (components cut from the component pool, side by
// side with one heap allocation each, as components were laid out before the pool), and with
// many sequences: waits that never come due, and waits of which a share comes due every frame.
#include <benchmark/benchmark.h>

#include "BenchClock.h"
#include "engine/core/ComponentPool.h"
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
    int resumed = 0;
    Sequence Wait() { co_await WaitSeconds(10); }
    // Waits `period` again and again: comes due once every period.
    Sequence Repeat(float period) {
        for (;;) {
            co_await WaitSeconds(period);
            ++resumed;
        }
    }
};

// A few owners, each holding many of the sequences `make` starts (given the owner and the
// sequence's number): the cost measured is the waits, not Update.
template <class Make>
std::vector<Waiter*> StartSequences(int64_t n, Make&& make) {
    std::vector<Waiter*> owners;
    for (int i = 0; i < 100; ++i) owners.push_back(GameObject::Create("w")->AddComponent<Waiter>());
    for (int64_t i = 0; i < n; ++i) {
        Waiter* owner = owners[static_cast<size_t>(i) % owners.size()];
        owner->StartSequence(make(*owner, i));
    }
    return owners;
}

// Argument 1: 1 pooled components, 0 one heap allocation each.
void BM_FrameIdleBehaviours(benchmark::State& state) {
    const bool pooled = state.range(1) != 0;
    ComponentPool::SetEnabled(pooled);
    {
        Engine engine;
        const auto n = state.range(0);
        for (int64_t i = 0; i < n; ++i) GameObject::Create("idle")->AddComponent<Idle>();
        engine.Tick(1.0 / 60);  // Start runs once
        BenchClock clock;
        for (auto _ : state) engine.Tick(1.0 / 60);
        state.counters["ns_per_item"] = clock.NsEach(state, static_cast<double>(n));
    }
    ComponentPool::SetEnabled(true);
    state.SetLabel(pooled ? "pooled" : "heap");
}
BENCHMARK(BM_FrameIdleBehaviours)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_FrameWaitingSequences(benchmark::State& state) {
    Engine engine;
    StartSequences(state.range(0), [](Waiter& w, int64_t) { return w.Wait(); });
    engine.Tick(1.0 / 60);
    // Frames of zero length keep every wait pending however long the benchmark runs.
    // Pending waits sit in a heap by due time: a frame costs the same however many there are.
    BenchClock clock;
    for (auto _ : state) engine.Tick(0.0);
    state.counters["ns_per_frame"] = clock.NsEach(state);
}
BENCHMARK(BM_FrameWaitingSequences)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Periods of 0.1 to 1 s at 60 frames a second: about one wait in twenty comes due in each frame,
// is taken off the heap, resumed and put back with its next wait.
void BM_FrameDueSequences(benchmark::State& state) {
    Engine engine;
    const auto n = state.range(0);
    const auto owners = StartSequences(
        n, [](Waiter& w, int64_t i) { return w.Repeat(0.1f + 0.9f * static_cast<float>(i % 97) / 96.0f); });
    engine.Tick(1.0 / 60);
    auto resumes = [&] {
        int total = 0;
        for (Waiter* w : owners) total += w->resumed;
        return total;
    };
    const int before = resumes();
    BenchClock clock;
    for (auto _ : state) engine.Tick(1.0 / 60);
    const double due = static_cast<double>(resumes() - before) / static_cast<double>(state.iterations());
    state.counters["ns_per_item"] = clock.NsEach(state, static_cast<double>(n));
    state.counters["ns_per_due"] = clock.NsEach(state, due);
    state.counters["due_percent"] = 100.0 * due / static_cast<double>(n);
}
BENCHMARK(BM_FrameDueSequences)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Navigation on the game's own levels: baking the grid of the level with the most static
// colliders, and finding a path across it between random walkable points.
#include <benchmark/benchmark.h>

#include "BenchClock.h"

#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

struct Level {
    Engine engine;
    explicit Level(const std::string& scene) {
        engine.buildList = BuildListFile::Read(GAME_CONTENT_DIR);
        engine.SetSceneSource(std::make_unique<JsonSceneSource>(GAME_CONTENT_DIR));
        std::string error;
        if (!engine.LoadFirstScene(engine.buildList.IndexOf(scene), &error)) throw std::runtime_error(error);
        engine.Tick(1.0 / 60);
    }
    PhysicsWorld& world() { return engine.System<PhysicsWorld>(); }
};

const char* const kLevels[] = {"coconut_beach", "seal_shore", "cave"};

void BM_Bake(benchmark::State& state) {
    Level level(kLevels[state.range(0)]);
    NavGrid* grid = nullptr;
    BenchClock watch;
    for (auto _ : state) {
        state.PauseTiming();
        watch.Pause();
        // The level's own agents take their grids in the frame; the marker comes after it, so the
        // bake falls to the timed call and not to a chaser mid-frame.
        level.engine.Tick(1.0 / 60);
        GameObject::Create("marker")->AddComponent<BoxCollider>();  // a static collider more: bake again
        watch.Resume();
        state.ResumeTiming();
        grid = &level.world().NavFor(0.5f, 2.0f, 0.0f);
    }
    state.SetLabel(kLevels[state.range(0)]);
    state.counters["cells"] = grid ? static_cast<double>(grid->width() * grid->depth()) : 0;
    state.counters["ms_per_bake"] = watch.MsEach(state);
}
BENCHMARK(BM_Bake)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The bake when the level's static colliders come back as they were (a level loaded again): the
// grid is copied from the one baked before.
void BM_BakeAgain(benchmark::State& state) {
    Level level(kLevels[state.range(0)]);
    level.world().NavFor(0.5f, 2.0f, 0.0f);
    BenchClock watch;
    for (auto _ : state) {
        state.PauseTiming();
        watch.Pause();
        GameObject* marker = GameObject::Create("marker");
        marker->AddComponent<BoxCollider>();
        level.engine.Tick(1.0 / 60);
        level.world().NavFor(0.5f, 2.0f, 0.0f);
        DestroyImmediate(marker);  // gone at once, so no agent takes the grid before the timed call
        watch.Resume();
        state.ResumeTiming();
        benchmark::DoNotOptimize(&level.world().NavFor(0.5f, 2.0f, 0.0f));
    }
    state.SetLabel(kLevels[state.range(0)]);
    state.counters["ms_per_bake"] = watch.MsEach(state);
}
BENCHMARK(BM_BakeAgain)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_PathQuery(benchmark::State& state) {
    Level level(kLevels[state.range(0)]);
    NavGrid& grid = level.world().NavFor(0.5f, 2.0f, 0.0f);
    std::mt19937 rng(7);
    std::vector<Vector3> points;
    const Vector2 lo = grid.origin();
    std::uniform_real_distribution<float> x(lo.x, lo.x + static_cast<float>(grid.width()) * NavGrid::kCell),
        z(lo.y, lo.y + static_cast<float>(grid.depth()) * NavGrid::kCell);
    for (int tries = 0; points.size() < 256 && tries < 100000; ++tries) {
        const Vector3 p(x(rng), 0, z(rng));
        if (grid.Walkable(p)) points.push_back(p);
    }
    if (points.empty()) {
        state.SkipWithError("no walkable point");
        return;
    }
    NavPath path;
    size_t i = 0, complete = 0;
    double corners = 0, metres = 0, checksum = 0;
    BenchClock watch;
    for (auto _ : state) {
        const Vector3& a = points[i % points.size()];
        const Vector3& b = points[(i * 7 + 3) % points.size()];
        ++i;
        grid.FindPath(a, b, path);
        complete += path.complete;
        corners += static_cast<double>(path.corners.size());
        // Over one round of the pairs: the corners folded in, so two builds that find different
        // paths show different sums, and the paths' total length, to tell whether they are as short.
        if (i <= points.size()) {
            for (const Vector3& c : path.corners) checksum += static_cast<double>(c.x) * 3 + static_cast<double>(c.z);
            metres += static_cast<double>(path.Length());
        }
        benchmark::DoNotOptimize(path);
    }
    state.SetLabel(kLevels[state.range(0)]);
    state.counters["us_per_query"] = watch.UsEach(state);
    state.counters["complete_share"] = static_cast<double>(complete) / static_cast<double>(state.iterations());
    state.counters["corners"] = corners / static_cast<double>(state.iterations());
    state.counters["metres"] = metres;
    state.counters["checksum"] = checksum;
}
BENCHMARK(BM_PathQuery)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Loading a scene file of 2,000 grey-box objects: read, check, build and activate. Each object has
// a name, a transform and a look (primitive and colour); wired objects (argument 1) also carry a
// mover with numbers and references to another object and component. Every fifth is a child.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/data/SceneFile.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

struct BenchLook : Behaviour {
    std::string primitive;
    Color color;
};
REGISTER_COMPONENT(BenchLook, Behaviour) { type.Field("primitive", &BenchLook::primitive).Field("color", &BenchLook::color); }

struct BenchMover : Behaviour {
    float speed = 0;
    Vector3 axis{0};
    Ref<GameObject> partner;
    Ref<BenchLook> look;
    void Awake() override { benchmark::DoNotOptimize(this); }
};
REGISTER_COMPONENT(BenchMover, Behaviour) {
    type.Field("speed", &BenchMover::speed)
        .Field("axis", &BenchMover::axis)
        .Field("partner", &BenchMover::partner)
        .Field("look", &BenchMover::look);
}

constexpr int kObjects = 2000;

// The scene in a folder of this run's own (two runs at once must not read each other's
// half-written files), removed when the benchmark is done with it.
struct SceneFolder {
    explicit SceneFolder(bool wired);
    ~SceneFolder() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

SceneFolder::SceneFolder(bool wired)
    : dir(std::filesystem::temp_directory_path() /
          ((wired ? "bench_scene_wired_" : "bench_scene_plain_") + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "build.json") << R"({"scenes": [{"name": "big", "file": "scenes/big.json"}]})";
    std::ofstream scene(dir / "scenes/big.json");
    scene << "{\n  \"objects\": [\n";
    for (int i = 1; i <= kObjects; ++i) {
        const int other = i == 1 ? kObjects : i - 1;
        scene << "    {\"id\": " << i << ", \"name\": \"Crate " << i << "\"";
        if (i % 5 == 0) scene << ", \"parent\": " << i - 1;
        scene << ", \"transform\": {\"position\": [" << i % 40 << ", 0.5, " << i / 40 << "], \"rotation\": [0, " << i % 360
              << ", 0]}, \"components\": [{\"type\": \"BenchLook\", \"fields\": {\"primitive\": \"cube\", \"color\": [0.6, 0.5, 0.3]}}";
        if (wired)
            scene << ", {\"type\": \"BenchMover\", \"fields\": {\"speed\": 2.5, \"axis\": [0, 1, 0], \"partner\": {\"ref\": " << other
                  << "}, \"look\": {\"ref\": " << other << "}}}";
        scene << "]}" << (i < kObjects ? ",\n" : "\n");
    }
    scene << "  ]\n}\n";
}

void BM_LoadScene(benchmark::State& state) {
    const SceneFolder folder(state.range(0) != 0);
    const auto& dir = folder.dir;
    const BuildList list = BuildListFile::Read(dir);
    static std::string refusal;  // outlives the run, which keeps only a pointer to its message
    for (auto _ : state) {
        Engine engine;
        engine.buildList = list;
        engine.SetSceneSource(std::make_unique<JsonSceneSource>(dir));
        auto start = std::chrono::steady_clock::now();
        bool loaded = engine.LoadFirstScene(0, &refusal);
        auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!loaded || engine.activeScene().ObjectCount() != kObjects) {
            refusal = "the scene did not load: " + refusal;
            state.SkipWithError(refusal.c_str());
        }
        state.SetIterationTime(elapsed);
    }
    state.counters["us_per_scene"] =
        benchmark::Counter(1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "scenes/big.json"));
}
BENCHMARK(BM_LoadScene)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Reading the file alone (its bytes and its JSON), to show that share of a load.
void BM_ReadSceneFile(benchmark::State& state) {
    const SceneFolder folder(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(SceneFile::Read(folder.dir / "scenes/big.json"));
    state.counters["us_per_scene"] =
        benchmark::Counter(1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadSceneFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

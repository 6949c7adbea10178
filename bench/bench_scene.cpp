// Loading a scene file of 2,000 grey-box objects: read, check, build and activate. Each object has
// a name, a transform and a look (primitive and colour); wired objects (argument 1) also carry a
// mover with numbers and references to another object and component. Every fifth is a child.
// The game's own objects (argument 2) are a level's: a renderer and a box collider each, every
// fourth a sound source that the next one's sound trigger refers to; that load includes the
// first frame, in which every trigger's Start looks its source up.
#include <benchmark/benchmark.h>

#include "BenchClock.h"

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
enum Kind { kPlain, kWired, kGame };

struct SceneFolder {
    explicit SceneFolder(int kind);
    ~SceneFolder() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

void WriteGameObject(std::ostream& scene, int i) {
    scene << "    {\"id\": " << i << ", \"name\": \"Rock " << i << "\"";
    scene << ", \"transform\": {\"position\": [" << i % 40 * 2 << ", 0.5, " << i / 40 * 2 << "], \"scale\": [1.5, 1, 1.5]}";
    scene << ", \"components\": [{\"type\": \"Renderer\", \"fields\": {\"primitive\": \"cube\", \"color\": [0.4, 0.4, 0.35]}}";
    scene << ", {\"type\": \"BoxCollider\"}";
    if (i % 4 == 1) scene << ", {\"type\": \"AudioSource\", \"fields\": {\"playOnAwake\": false}}";
    if (i % 4 == 2) scene << ", {\"type\": \"SoundTrigger\", \"fields\": {\"soundObject\": {\"ref\": " << i - 1 << "}}}";
    scene << "]}";
}

SceneFolder::SceneFolder(int kind)
    : dir(std::filesystem::temp_directory_path() / ("bench_scene_" + std::to_string(kind) + "_" + std::to_string(getpid()))) {
    const bool wired = kind == kWired;
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "build.json") << R"({"scenes": [{"name": "big", "file": "scenes/big.json"}]})";
    std::ofstream scene(dir / "scenes/big.json");
    scene << "{\n  \"objects\": [\n";
    for (int i = 1; i <= kObjects && kind == kGame; ++i) {
        WriteGameObject(scene, i);
        scene << (i < kObjects ? ",\n" : "\n");
    }
    for (int i = 1; i <= kObjects && kind != kGame; ++i) {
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
    const SceneFolder folder(static_cast<int>(state.range(0)));
    const auto& dir = folder.dir;
    const bool firstFrame = state.range(0) == kGame;
    const BuildList list = BuildListFile::Read(dir);
    static std::string refusal;  // outlives the run, which keeps only a pointer to its message
    for (auto _ : state) {
        Engine engine;
        engine.buildList = list;
        engine.SetSceneSource(std::make_unique<JsonSceneSource>(dir));
        auto start = std::chrono::steady_clock::now();
        bool loaded = engine.LoadFirstScene(0, &refusal);
        if (loaded && firstFrame) engine.Tick(1.0 / 60);
        auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!loaded || engine.activeScene().ObjectCount() != kObjects) {
            refusal = "the scene did not load: " + refusal;
            state.SkipWithError(refusal.c_str());
        }
        state.SetIterationTime(elapsed);
    }
    state.counters["kib"] = static_cast<double>(std::filesystem::file_size(dir / "scenes/big.json")) / 1024.0;
    state.SetLabel(state.range(0) == kGame ? "game objects, first frame included" : state.range(0) == kWired ? "wired" : "plain");
}
// The manual time is the load itself (the Time column, in milliseconds).
BENCHMARK(BM_LoadScene)->Arg(kPlain)->Arg(kWired)->Arg(kGame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Reading the file alone (its bytes and its JSON), to show that share of a load.
void BM_ReadSceneFile(benchmark::State& state) {
    const SceneFolder folder(static_cast<int>(state.range(0)));
    BenchClock clock;
    for (auto _ : state) benchmark::DoNotOptimize(SceneFile::Read(folder.dir / "scenes/big.json"));
    state.counters["us_per_scene"] = clock.UsEach(state);
}
BENCHMARK(BM_ReadSceneFile)->Arg(kPlain)->Arg(kWired)->Arg(kGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Physics queries and the fixed step against N colliders spread over a level at constant density
// (one per 16 square metres; boxes, spheres and capsules of 0.3 to 2 m, every fifth a trigger zone
// of 3 to 6 m with a listener), as a level grows. The step moves 32 kinematic bodies through the
// level at 5 m/s and runs one whole engine frame holding one fixed step: the sync of every
// collider's pose, trigger pairs, and event delivery to both sides. The walking case moves a
// character controller through one of the game's levels, as the player's walk does.
#include <benchmark/benchmark.h>

#include "BenchClock.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace {

struct Listener : Behaviour {
    int events = 0;
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerStay(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
};

constexpr int kMovers = 32;

struct Level {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    float side = 0;
    std::mt19937 rng{42};
    std::vector<Transform*> movers;
    std::vector<Vector3> heading;

    explicit Level(int n) {
        side = std::sqrt(16.0f * static_cast<float>(n));
        std::uniform_real_distribution<float> at(0, side), height(0, 3), yaw(0, 360), size(0.3f, 2.0f);
        for (int i = 0; i < n; ++i) {
            GameObject* o = GameObject::Create("c");
            o->transform->localPosition = {at(rng), height(rng), at(rng)};
            o->transform->localRotation = math::Euler(0, yaw(rng), 0);
            o->transform->localScale = Vector3(size(rng));
            Collider* c = nullptr;
            switch (i % 3) {
                case 0: c = o->AddComponent<BoxCollider>(); break;
                case 1: c = o->AddComponent<SphereCollider>(); break;
                default: c = o->AddComponent<CapsuleCollider>(); break;
            }
            if (i % 5 == 0) {
                c->isTrigger = true;
                o->transform->localScale = Vector3(size(rng) * 3);
                o->AddComponent<Listener>();
            }
        }
        std::uniform_real_distribution<float> turn(0, 6.2831853f);
        for (int i = 0; i < kMovers; ++i) {
            GameObject* m = GameObject::Create("mover");
            m->transform->localPosition = {at(rng), 1.0f, at(rng)};
            m->AddComponent<SphereCollider>();
            m->AddComponent<Body>()->isKinematic = true;
            movers.push_back(m->transform);
            float a = turn(rng);
            heading.push_back(Vector3(std::cos(a), 0, std::sin(a)) * 5.0f);  // 5 m/s
        }
        engine->Tick(Time::fixedDeltaTime);
    }

    void MoveMovers() {
        for (size_t i = 0; i < movers.size(); ++i) {
            Vector3 p = movers[i]->localPosition + heading[i] * Time::fixedDeltaTime;
            for (int axis : {0, 2})
                if (p[axis] < 0 || p[axis] > side) heading[i][axis] = -heading[i][axis];
            movers[i]->localPosition = p;
        }
    }

    // Rays from head height across the level, up to 20 m, in any direction.
    std::vector<std::pair<Vector3, Vector3>> Rays(int count) {
        std::uniform_real_distribution<float> at(0, side), unit(-1, 1);
        std::vector<std::pair<Vector3, Vector3>> rays;
        for (int i = 0; i < count; ++i)
            rays.push_back({{at(rng), 1.5f, at(rng)}, glm::normalize(Vector3(unit(rng), 0.3f * unit(rng), unit(rng)))});
        return rays;
    }
};

void Cast(benchmark::State& state, float radius) {
    Level level(static_cast<int>(state.range(0)));
    auto rays = level.Rays(4096);
    size_t i = 0, hits = 0;
    RaycastHit hit;
    BenchClock watch;
    for (auto _ : state) {
        const auto& [origin, dir] = rays[i++ & 4095];
        bool found = radius > 0 ? Physics::SphereCast(origin, radius, dir, hit, 20.0f) : Physics::Raycast(origin, dir, hit, 20.0f);
        hits += found;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["us_per_query"] = watch.UsEach(state);
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_Raycast(benchmark::State& state) { Cast(state, 0.0f); }
void BM_SphereCast(benchmark::State& state) { Cast(state, 0.3f); }

void BM_TriggerStep(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    size_t pairs = 0;
    BenchClock watch;
    for (auto _ : state) {
        level.MoveMovers();
        level.engine->Tick(Time::fixedDeltaTime);
        pairs += Physics::World().triggerPairCount();
    }
    state.counters["us_per_step"] = watch.UsEach(state);
    state.counters["pairs_per_step"] = static_cast<double>(pairs) / static_cast<double>(state.iterations());
}

// The part of the step that looks at every collider: whether its pose or shape changed.
void BM_SyncOnly(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    BenchClock watch;
    for (auto _ : state) Physics::SyncTransforms();
    state.counters["ns_per_sync"] = watch.NsEach(state);
}

}  // namespace

// A player's capsule walking and turning through a level of the game, one fixed step per frame:
// the controller's move against the level's colliders, then the engine's frame around it.
void BM_WalkingLevel(benchmark::State& state) {
    Engine engine;
    engine.buildList = BuildListFile::Read(GAME_CONTENT_DIR);
    engine.SetSceneSource(std::make_unique<JsonSceneSource>(GAME_CONTENT_DIR));
    const char* level = state.range(0) == 0 ? "seal_shore" : "coconut_beach";
    std::string error;
    if (!engine.LoadFirstScene(engine.buildList.IndexOf(level), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameObject* walker = GameObject::Create("walker");
    walker->transform->localPosition = {0, 1.2f, -30};
    auto* controller = walker->AddComponent<CharacterController>();
    controller->height = 1.8f;
    controller->radius = 0.4f;
    engine.Tick(Time::fixedDeltaTime);
    float heading = 0;
    BenchClock watch;
    for (auto _ : state) {
        heading += 0.6f;  // degrees a step: a slow circle, so it meets walls and rocks and slides
        const Vector3 ahead = math::Euler(0, heading, 0) * math::Forward;
        controller->Move((ahead * 3.0f + Vector3(0, -9.81f, 0)) * Time::fixedDeltaTime);
        engine.Tick(Time::fixedDeltaTime);
    }
    state.counters["us_per_step"] = watch.UsEach(state);
    const double ratio = Time::fixedDeltaTime / (watch.NsEach(state) * 1e-9);
    state.SetLabel(std::string(level) + ", " + std::to_string(static_cast<int>(ratio)) + "x real time");
}

BENCHMARK(BM_WalkingLevel)->Arg(0)->Arg(1);
BENCHMARK(BM_Raycast)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SphereCast)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_TriggerStep)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SyncOnly)->Arg(100)->Arg(1000)->Arg(10000);

BENCHMARK_MAIN();

// Sound: the synthesiser's time to make one second of audio for each kind of recipe (the
// game's own recipes), and play's per-frame audio update with 64 sources playing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "apps/play/AudioSync.h"
#include "engine/core/GameObject.h"
#include "engine/present/AudioListener.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Camera.h"
#include "engine/present/LowPassFilter.h"
#include "engine/runtime/Engine.h"
#include "engine/synth/ClipStream.h"
#include "engine/synth/RecipeBook.h"

using namespace engine;

namespace {

const synth::RecipeBook& GameRecipes() {
    static auto book = synth::RecipeBook::LoadFolder(GAME_CONTENT "/audio");
    return *book;
}

// One iteration makes one second of the clip, as play's stream would.
void BM_GenerateOneSecond(benchmark::State& state, const char* clip) {
    auto recipe = GameRecipes().Share(clip);
    if (!recipe) {
        state.SkipWithError("no such recipe");
        return;
    }
    synth::ClipStream stream(recipe);
    std::vector<float> second(synth::kSampleRate);
    for (auto _ : state) {
        size_t n = stream.Read(second.data(), second.size());
        if (n < second.size()) {
            stream.Rewind();
            stream.Read(second.data() + n, second.size() - n);
        }
        benchmark::DoNotOptimize(second.data());
    }
    state.SetLabel(synth::RecipeKindName(recipe->kind));
}
// Noise bursts, tonal voices, note lists and a spoken line.
BENCHMARK_CAPTURE(BM_GenerateOneSecond, noise_footsteps, "sand_step_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateOneSecond, noise_shore, "shore_ambience")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateOneSecond, tone_phone, "phone_booth")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateOneSecond, tone_drone, "hell_depths")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateOneSecond, music_menu, "menu_theme")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateOneSecond, music_chase, "chase_music")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateOneSecond, voice_line, "tyler_adrift")->Unit(benchmark::kMillisecond);

// 64 looping sources around the listener (60 short clips held whole, 4 long ones streaming),
// a quarter of them muffled, while the listener walks: one frame of AudioSync.
void BM_FrontendUpdate64Sources(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 1);  // mixed and thrown away: the update is what is timed
    synth::RecipeBook::Install(synth::RecipeBook::LoadFolder(GAME_CONTENT "/audio"));
    std::string error;
    auto audio = play::AudioSync::Open(error);
    if (!audio) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine engine;
    GameObject* ear = GameObject::Create("Camera");
    ear->tag = "MainCamera";
    ear->AddComponent<Camera>();
    ear->AddComponent<AudioListener>();
    const char* shortClips[] = {"fire_crackle", "reel_reel", "boss_fog", "phone_booth"};
    const char* longClips[] = {"menu_theme", "shore_ambience", "hell_depths", "diner_radio"};
    for (int i = 0; i < 64; ++i) {
        GameObject* o = GameObject::Create("Source" + std::to_string(i));
        o->transform->SetPosition(Vector3(static_cast<float>(i % 8) * 3 - 12, 0, static_cast<float>(i / 8) * 3 - 12));
        auto* s = o->AddComponent<AudioSource>();
        const char* name = i < 60 ? shortClips[i % 4] : longClips[i - 60];
        s->clip = AudioClip{name, GameRecipes().Find(name)->length()};
        s->loop = true;
        s->spatialBlend = i < 60 ? 1.0f : 0.0f;
        if (i % 4 == 0) o->AddComponent<LowPassFilter>()->cutoffFrequency = 1200;
        s->Play();
    }
    engine.Tick(1.0 / 60);
    audio->Update(engine);  // the short clips are made once, before timing starts
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        ear->transform->SetPosition(Vector3(std::sin(t) * 5, 0, std::cos(t) * 5));
        audio->Update(engine);
    }
    state.counters["voices"] = static_cast<double>(audio->voices());
}
BENCHMARK(BM_FrontendUpdate64Sources)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

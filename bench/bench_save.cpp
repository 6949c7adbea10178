// The save file: a whole save (encode, write beside the target, flush to disk, rename over it)
// and a whole load (read, check, decode), plus encoding and decoding alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "game/state/SaveFile.h"

using namespace game;

namespace {

struct Folder {
    std::string path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

SaveGameData State() {
    SaveGameData data;
    data.lastSavedAddress = 23;
    data.fishLevel = 7;
    data.musicVol = 0.8f;
    data.stageSeven = data.hasLighter = true;
    return data;
}

// Runs `operation` for the benchmark's iterations and reports the wall time of one in microseconds.
template <class F>
void Measure(benchmark::State& state, F&& operation) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) operation();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    state.counters["us_per_op"] = spent.count() / static_cast<double>(state.iterations());
}

void BM_SaveWrite(benchmark::State& state) {
    Folder folder;
    const SaveGameData data = State();
    Measure(state, [&] {
        if (!SaveFile::Write(folder.path, "saveGame", data)) state.SkipWithError("save failed");
    });
}
BENCHMARK(BM_SaveWrite)->UseRealTime();

void BM_SaveRead(benchmark::State& state) {
    Folder folder;
    SaveFile::Write(folder.path, "saveGame", State());
    SaveGameData data;
    Measure(state, [&] {
        if (!SaveFile::Read(folder.path, "saveGame", data)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(data);
    });
}
BENCHMARK(BM_SaveRead)->UseRealTime();

void BM_SaveEncode(benchmark::State& state) {
    const SaveGameData data = State();
    Measure(state, [&] { benchmark::DoNotOptimize(data.ToBytes()); });
}
BENCHMARK(BM_SaveEncode);

void BM_SaveDecode(benchmark::State& state) {
    const std::vector<uint8_t> bytes = State().ToBytes();
    SaveGameData data;
    Measure(state, [&] {
        SaveGameData::FromBytes(bytes, data);
        benchmark::DoNotOptimize(data);
    });
}
BENCHMARK(BM_SaveDecode);

}  // namespace

BENCHMARK_MAIN();

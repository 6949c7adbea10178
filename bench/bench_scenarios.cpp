// The scenario suite as the runner plays it: every script of tests/scenarios run once per
// iteration, start-up included, with the game seconds played against the wall time taken.
// A run here is the runner's own entry point in this process, so the figure leaves out only
// the program's start (loading and linking the binary), which the shell run adds on top.
#include <benchmark/benchmark.h>

#include "BenchClock.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Runner.h"
#include "engine/runtime/Time.h"
#include "engine/synth/RecipeBook.h"

namespace {

struct Scenario {
    std::string name;
    std::vector<std::string> args;
};

// The suite's scripts with the runner options their "# args:" lines give.
std::vector<Scenario> ReadSuite() {
    std::vector<Scenario> suite;
    for (const auto& entry : std::filesystem::directory_iterator(GAME_SCENARIOS_DIR)) {
        if (entry.path().extension() != ".script") continue;
        Scenario s{entry.path().stem().string(), {"--content", GAME_CONTENT_DIR, "--script", entry.path().string()}};
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("# args:", 0) != 0) continue;
            std::istringstream words(line.substr(7));
            for (std::string w; words >> w;) s.args.push_back(w);
        }
        suite.push_back(std::move(s));
    }
    std::sort(suite.begin(), suite.end(), [](const Scenario& a, const Scenario& b) { return a.name < b.name; });
    return suite;
}

// What a run printed and how it ended, folded into 32 bits: equal sums before and after a change
// show that the runs played out the same.
uint32_t g_checksum = 2166136261u;

void Fold(const std::string& text) {
    for (unsigned char c : text) g_checksum = (g_checksum ^ c) * 16777619u;
}

std::string Hex(uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// One run; the game seconds it played.
double Play(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runner::Runner::Main(args, out, err);
    Fold(out.str() + err.str() + std::to_string(status));
    return engine::Time::unscaledTimeAsDouble;
}

void BM_Suite(benchmark::State& state) {
    const std::vector<Scenario> suite = ReadSuite();
    double played = 0;
    g_checksum = 2166136261u;
    for (const Scenario& s : suite) Play(s.args);  // one pass untimed, for the checksum
    state.SetLabel("checksum " + Hex(g_checksum));
    BenchClock watch;
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state)
        for (const Scenario& s : suite) played += Play(s.args);
    const double wall = watch.Nanoseconds() / 1e9;
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    state.counters["x_cpu_time"] = cpu > 0 ? played / cpu : 0;
    state.counters["runs"] = static_cast<double>(suite.size());
    state.counters["game_s_per_suite"] = played / static_cast<double>(state.iterations());
    state.counters["wall_ms_per_suite"] = watch.MsEach(state);
    state.counters["times_real_time"] = played / wall;
}
BENCHMARK(BM_Suite)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Start-up alone: a run of one frame from the first scene and from each level's start.
const char* const kStarts[] = {"0", "arrival", "seal_shore", "boss_arena"};

void BM_StartUp(benchmark::State& state) {
    const std::string script = (std::filesystem::temp_directory_path() / "bench_scenarios_one_frame.script").string();
    std::ofstream(script) << "wait 1f\n";
    const std::vector<std::string> args = {"--content", GAME_CONTENT_DIR, "--script", script, "--start",
                                           kStarts[state.range(0)]};
    BenchClock watch;
    for (auto _ : state) Play(args);
    state.SetLabel(kStarts[state.range(0)]);
    state.counters["ms_per_run"] = watch.MsEach(state);
}
BENCHMARK(BM_StartUp)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A player walking and turning for 600 s in each level (a wide circle that meets walls and
// triggers), start-up included, against the wall time and the process's processor time.
const char* const kLevels[] = {"arrival", "coconut_beach", "jungle_path", "mannys", "night_street", "frond_jungle",
                               "playplace", "shore_path", "seal_shore", "lighthouse", "cave"};

void BM_Walk(benchmark::State& state) {
    const std::string script = (std::filesystem::temp_directory_path() / "bench_scenarios_walk.script").string();
    std::ofstream(script) << "axis touch:Vertical 1\naxis touch:Mouse X 2\nwait 600s\n";
    const std::vector<std::string> args = {"--content", GAME_CONTENT_DIR, "--script", script, "--quiet", "--start",
                                           kLevels[state.range(0)]};
    double played = 0;
    g_checksum = 2166136261u;
    Play(args);
    const uint32_t checksum = g_checksum;
    BenchClock watch;
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) played += Play(args);
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    state.SetLabel(std::string(kLevels[state.range(0)]) + " checksum " + Hex(checksum));
    state.counters["x_real_time"] = played / (watch.Nanoseconds() / 1e9);
    state.counters["x_cpu_time"] = cpu > 0 ? played / cpu : 0;
}
BENCHMARK(BM_Walk)->DenseRange(0, std::size(kLevels) - 1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The part of every start-up that reads the content's clip recipes.
void BM_ReadRecipes(benchmark::State& state) {
    size_t clips = 0;
    BenchClock watch;
    for (auto _ : state) clips = engine::synth::RecipeBook::LoadFolder(GAME_CONTENT_DIR "/audio")->all().size();
    state.counters["clips"] = static_cast<double>(clips);
    state.counters["ms_per_read"] = watch.MsEach(state);
}
BENCHMARK(BM_ReadRecipes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

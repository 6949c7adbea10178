// The good ending played from the first launch, headless, by the same script the playthrough test
// plays: every level, cutscene and load of that path. Counters: game seconds per wall second
// (x_real_time), the same per second of this process's processor time (x_cpu_time, which a busy
// machine does not inflate) and the process's peak resident memory in MB.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <streambuf>
#include <string>

#include <cstdint>
#include <cstdio>
#include <ctime>

#include <sys/resource.h>
#include <unistd.h>

#include "Runner.h"

namespace {

// Keeps only the last line the runner prints (its "time" is the game time the run reached) and a
// checksum of everything printed, which shows that a change left the playthrough as it was.
class LastLine : public std::streambuf {
public:
    std::string last, current;
    uint32_t checksum = 2166136261u;

protected:
    int overflow(int c) override {
        if (c != EOF) checksum = (checksum ^ static_cast<unsigned char>(c)) * 16777619u;
        if (c == '\n') {
            last.swap(current);
            current.clear();
        } else if (c != EOF) {
            current.push_back(static_cast<char>(c));
        }
        return c;
    }
};

double GameSeconds(const std::string& line) {
    const size_t at = line.find("\"time\":");
    return at == std::string::npos ? 0.0 : std::stod(line.substr(at + 7));
}

void BM_GoodEndingPlaythrough(benchmark::State& state) {
    const std::string source = GAME_SOURCE_DIR;
    const std::filesystem::path work = std::filesystem::temp_directory_path() / ("bench_playthrough_" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    const std::vector<std::string> args = {"--content", source + "/content", "--script",
                                           source + "/tests/scenarios/playthrough/good_ending.script", "--quiet",
                                           "--data", work.string()};
    double game = 0, wall = 0, cpu = 0;
    uint32_t checksum = 0;
    for (auto _ : state) {
        LastLine sink;
        std::ostream out(&sink);
        std::ostringstream err;
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        const int status = runner::Runner::Main(args, out, err);
        cpu += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (status != 0) {
            state.SkipWithError(("the playthrough failed: " + err.str()).c_str());
            break;
        }
        game += GameSeconds(sink.last);
        checksum = sink.checksum;
    }
    std::filesystem::remove_all(work);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
    state.counters["x_cpu_time"] = cpu > 0 ? game / cpu : 0;
    state.counters["game_seconds"] = benchmark::Counter(game, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    char label[32];
    std::snprintf(label, sizeof label, "checksum %08x", checksum);
    state.SetLabel(label);
}
BENCHMARK(BM_GoodEndingPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

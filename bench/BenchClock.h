#pragma once
// Wall time of a benchmark's timed loop, for counters printed in the unit they are named in
// (plain numbers: "ns_per_item 4.1", never a rate with a prefix the console turns into "ks").
#include <chrono>

#include <benchmark/benchmark.h>

class BenchClock {
public:
    void Pause() { total_ += Since(); }
    void Resume() { start_ = std::chrono::steady_clock::now(); }
    double Nanoseconds() const { return total_ + Since(); }
    // Per iteration and per `items` handled in one, in nanoseconds, microseconds or milliseconds.
    double NsEach(const benchmark::State& state, double items = 1) const { return Nanoseconds() / Count(state) / items; }
    double UsEach(const benchmark::State& state, double items = 1) const { return NsEach(state, items) / 1e3; }
    double MsEach(const benchmark::State& state, double items = 1) const { return NsEach(state, items) / 1e6; }

private:
    static double Count(const benchmark::State& state) { return static_cast<double>(state.iterations()); }
    double Since() const { return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start_).count(); }
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double total_ = 0;
};

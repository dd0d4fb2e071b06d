#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

// The times of a benchmark's iterations, for one that uses manual time.
class Latencies {
public:
    void add(benchmark::State& state, Seconds latency)
    {
        state.SetIterationTime(latency.count());
        all_.emplace_back(latency);
    }

    void report(benchmark::State& state)
    {
        std::ranges::sort(all_);
        state.counters["median_ms"] = all_[all_.size() / 2].count();
        state.counters["p99_ms"] = all_[all_.size() * 99 / 100].count();
    }

private:
    std::vector<Milliseconds> all_;
};

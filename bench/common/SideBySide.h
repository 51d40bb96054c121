#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// One way of doing a benchmark's work, named for its counters.
struct Contender {
    std::string name;
    std::function<void()> run;
};

// Runs every contender once per iteration, each timed on its own, so that a busy machine slows them
// alike and their ratio is taken pair by pair. The order rotates from one iteration to the next, so
// that none always runs first (or always finds the cache warmed by another). `prepare` runs untimed
// before each iteration. Counters: "<name>_ms", each contender's milliseconds per iteration, and
// "vs_<name>", the first contender's time over that one's.
template <class Prepare>
void RunSideBySide(benchmark::State& state, const std::vector<Contender>& contenders, Prepare prepare) {
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::duration> times(contenders.size());
    std::size_t first = 0;
    for (auto _ : state) {
        prepare();
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            const std::size_t i = (first + k) % contenders.size();
            const Clock::time_point start = Clock::now();
            contenders[i].run();
            times[i] += Clock::now() - start;
        }
        first = (first + 1) % contenders.size();
    }
    if (state.iterations() == 0) return;
    auto ms = [&](std::size_t i) {
        return std::chrono::duration<double, std::milli>(times[i]).count() /
               static_cast<double>(state.iterations());
    };
    for (std::size_t i = 0; i < contenders.size(); ++i) {
        state.counters[contenders[i].name + "_ms"] = ms(i);
        if (i > 0 && ms(i) > 0) state.counters["vs_" + contenders[i].name] = ms(0) / ms(i);
    }
}

inline void RunSideBySide(benchmark::State& state, const std::vector<Contender>& contenders) {
    RunSideBySide(state, contenders, [] {});
}

// Repetitions for side-by-side benchmarks, so that the ratios printed are medians.
constexpr int kSideBySideRepetitions = 5;

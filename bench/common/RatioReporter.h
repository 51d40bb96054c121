#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Console output as usual, and afterwards the ratios a program compares, each the median over the
// repetitions of what it compares (Repetitions(n) or --benchmark_repetitions; without either, a
// ratio rests on one sample).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Colours only on a terminal, as Google Benchmark's own console output does: a log or a pipe
    // gets plain text.
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            if (run.run_type == Run::RT_Iteration) {
                Add(Name(run), run);
            } else if (run.aggregate_name == "median") {
                // Under --benchmark_display_aggregates_only the repetitions never come here: then
                // their median stands in for them.
                if (!samples_.contains(Name(run))) Add(Name(run), run);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // A ratio taken pair by pair in one loop (a "vs_..." counter of RunSideBySide): its median.
    void PrintPairedRatio(const std::string& benchmark, const std::string& counter, double goal) const {
        auto it = samples_.find(benchmark);
        if (it == samples_.end()) return;
        auto values = it->second.counters.find(counter);
        if (values == it->second.counters.end()) return;
        const std::vector<double>& v = values->second;
        std::printf("%s %s = %.2f (median of %zu, %.2f to %.2f; goal: at most %.2f) %s\n", benchmark.c_str(),
                    counter.c_str(), Median(v), v.size(), *std::min_element(v.begin(), v.end()),
                    *std::max_element(v.begin(), v.end()), goal, Verdict(Median(v), goal));
    }

    // ours / baseline for two benchmarks that ran one after the other: the ratio of their median
    // times. A change of the machine's speed between the two shows in it; a side-by-side benchmark
    // and PrintPairedRatio do not have that weakness.
    void PrintRatio(const std::string& ours, const std::string& baseline, double goal) const {
        auto a = samples_.find(ours), b = samples_.find(baseline);
        if (a == samples_.end() || b == samples_.end()) return;
        const double denominator = Median(b->second.seconds);
        if (denominator <= 0) return;
        const double ratio = Median(a->second.seconds) / denominator;
        std::printf("%s / %s = %.2f (medians of %zu and %zu, run apart; goal: at most %.2f) %s\n",
                    ours.c_str(), baseline.c_str(), ratio, a->second.seconds.size(), b->second.seconds.size(),
                    goal, Verdict(ratio, goal));
    }

  private:
    struct Samples {
        std::vector<double> seconds;  // per iteration, one per repetition
        std::map<std::string, std::vector<double>> counters;
    };

    // Without the "/repeats:n" and similar parts, as the programs name what they compare.
    static std::string Name(const Run& run) {
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        return name;
    }

    void Add(const std::string& name, const Run& run) {
        Samples& s = samples_[name];
        s.seconds.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
        for (const auto& [counter, value] : run.counters)
            s.counters[counter].push_back(value.value);
    }

    static double Median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }

    static const char* Verdict(double ratio, double goal) { return ratio <= goal ? "ok" : "OVER"; }

    std::map<std::string, Samples> samples_;
};

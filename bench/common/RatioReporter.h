#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Console output as usual, and afterwards the ratio of pairs of benchmarks that ran in the same
// process (ours against the plain baseline), so the figure needs no second run to compare with.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints ours / baseline for every pair whose names are both present.
    void PrintRatio(const std::string& ours, const std::string& baseline, double goal) const {
        auto a = seconds_.find(ours), b = seconds_.find(baseline);
        if (a == seconds_.end() || b == seconds_.end() || b->second <= 0) return;
        double ratio = a->second / b->second;
        std::printf("%s / %s = %.2f (goal: at most %.2f) %s\n", ours.c_str(), baseline.c_str(), ratio, goal,
                    ratio <= goal ? "ok" : "OVER");
    }

  private:
    std::map<std::string, double> seconds_;
};

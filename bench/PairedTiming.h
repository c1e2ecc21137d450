#pragma once
// Times our code and a plain-library floor alternately in one benchmark, so both see the same
// machine load, and keeps the figures for a ratio printed after the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct PairedFigures {
    double oursMedian = 0, floorMedian = 0, oursBest = 0, floorBest = 0;
};

// Every comparison of the program by name.
inline std::map<std::string, PairedFigures>& pairedFigures() {
    static std::map<std::string, PairedFigures> figures;
    return figures;
}

// Runs `ours` and `floor` alternately; the reported time is ours, with the ratios as counters.
inline void comparePaired(benchmark::State& state, const std::string& name, const std::function<void()>& ours,
                          const std::function<void()>& floor) {
    std::vector<double> a, b;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours();
        const auto t1 = Clock::now();
        floor();
        const auto t2 = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        a.push_back(ms);
        b.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        state.SetIterationTime(ms / 1000);
    }
    if (a.empty()) return;
    const PairedFigures f{median(a), median(b), *std::min_element(a.begin(), a.end()),
                          *std::min_element(b.begin(), b.end())};
    pairedFigures()[name] = f;
    state.counters["median_ms"] = f.oursMedian;
    state.counters["floor_median_ms"] = f.floorMedian;
    state.counters["ratio"] = f.floorMedian > 0 ? f.oursMedian / f.floorMedian : 0;
    state.counters["best_ratio"] = f.floorBest > 0 ? f.oursBest / f.floorBest : 0;
}

// One line per comparison: "<program>: <name>: <ours> ... ratio ... [goal]"; goal 0 prints none.
inline void printPaired(const char* program, const char* oursLabel, const std::string& name, double goal = 0) {
    const auto it = pairedFigures().find(name);
    if (it == pairedFigures().end() || it->second.floorMedian <= 0 || it->second.floorBest <= 0) return;
    const PairedFigures& f = it->second;
    std::printf("%s: %s: %s %.3f ms (best %.3f), floor %.3f ms (best %.3f), ratio %.2f, best-of-N ratio %.2f", program,
                name.c_str(), oursLabel, f.oursMedian, f.oursBest, f.floorMedian, f.floorBest,
                f.oursMedian / f.floorMedian, f.oursBest / f.floorBest);
    if (goal > 0) std::printf(" (goal <= %.1f)", goal);
    std::printf("\n");
}

} // namespace bench

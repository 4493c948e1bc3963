#pragma once
// Runs the benchmarks of a program and then prints, for each pair (ours, peer), the ratio of their
// real time per iteration measured in this run: "ratio <ours> / <peer> = 1.23". With
// --benchmark_repetitions the ratio is that of the two medians.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration || (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median"))
        times[r.run_name.function_name] = r.GetAdjustedRealTime();  // a family's median comes after its repetitions
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& [ours, peer] : pairs) {
    const auto a = reporter.times.find(ours), b = reporter.times.find(peer);
    if (a != reporter.times.end() && b != reporter.times.end() && b->second > 0)
      std::printf("ratio %s / %s = %.2f\n", ours.c_str(), peer.c_str(), a->second / b->second);
  }
  benchmark::Shutdown();
  return 0;
}

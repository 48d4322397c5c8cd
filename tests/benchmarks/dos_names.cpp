// The DOS names of a directory of 10,000 host entries, as the drive gives them when it reads the
// directory: names that are valid 8.3 names already, names that all share one cut base (one
// group numbered to ~10000), and long names whose cut bases all differ.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/drive/dos_name.h"

namespace {

constexpr unsigned kEntryCount = 10000;

std::vector<std::string> HostNames(const char* format) {
  std::vector<std::string> names;
  for (unsigned n = 0; n < kEntryCount; ++n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    names.emplace_back(name);
  }
  return names;
}

void AssignAll(benchmark::State& state, const char* format) {
  const std::vector<std::string> hostNames = HostNames(format);
  for (auto _ : state) benchmark::DoNotOptimize(platform::drive::AssignDosNames(hostNames));
}

void BM_ValidNames(benchmark::State& state) {
  AssignAll(state, "p%07u.wad");
}
void BM_AliasesSharingOneBase(benchmark::State& state) {
  AssignAll(state, "pwad number %05u.wad");
}
void BM_AliasesOfDistinctBases(benchmark::State& state) {
  AssignAll(state, "%05u long name.wad");
}
BENCHMARK(BM_ValidNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AliasesSharingOneBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AliasesOfDistinctBases)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

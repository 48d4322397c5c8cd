// SPDX-License-Identifier: GPL-2.0-or-later
// The DOS names of a directory of 10,000 host entries, as the drive gives them when it reads the
// directory: names that are valid 8.3 names already, names that all share one readable start (so
// that one in five clashes and tries further values), and long names whose starts all differ;
// and 100,000 names of one start, more than the first form of alias has values.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/drive/dos_name.h"

namespace {

std::vector<std::string> HostNames(const char* format, unsigned count = 10000) {
  std::vector<std::string> names;
  for (unsigned n = 0; n < count; ++n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    names.emplace_back(name);
  }
  return names;
}

void AssignAll(benchmark::State& state, const char* format, unsigned count = 10000) {
  const std::vector<std::string> hostNames = HostNames(format, count);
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
void BM_HundredThousandAliasesOfOneStart(benchmark::State& state) {
  AssignAll(state, "pwad number %06u.wad", 100000);
}
BENCHMARK(BM_ValidNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AliasesSharingOneBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AliasesOfDistinctBases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredThousandAliasesOfOneStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

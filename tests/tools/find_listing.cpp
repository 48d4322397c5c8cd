// SPDX-License-Identifier: GPL-2.0-or-later
// Lists a directory through find first / find next (names and sizes) a number of times and
// prints the time of the first pass, which reads the directory, and the mean of the later ones,
// which find its snapshot cached. For the drive benchmark script.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/text_string.h"
#include "platform/dos_find.h"

namespace {

double ListOnce(const Text& pattern, long& total) {
  auto start = std::chrono::steady_clock::now();
  dos::SearchRec rec;
  for (dos::FindFirst(pattern, dos::kAnyFile, rec); dos::DosError() == 0; dos::FindNext(rec))
    total += rec.size + 1;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  Text pattern = ToText(std::string(argv[1]) + "/*.*");
  int passes = std::atoi(argv[2]);
  long total = 0;
  double first = ListOnce(pattern, total), later = 0;
  for (int i = 1; i < passes; ++i) later += ListOnce(pattern, total);
  std::printf("first %.3f ms, cached %.3f ms (%ld)\n", first,
              passes > 1 ? later / (passes - 1) : 0.0, total);
}

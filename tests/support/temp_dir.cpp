// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

namespace testing_support {
namespace fs = std::filesystem;

namespace {

// A valid upper-case 8.3 name is its own DOS name, so a directory of one test never takes an
// alias that another test's directory, arriving beside it in parallel, could move.
fs::path UniqueDirectory() {
  std::random_device seed;
  std::mt19937 random(seed());
  for (;;) {
    char name[9];
    std::snprintf(name, sizeof name, "VT%06X", static_cast<unsigned>(random() & 0xFFFFFF));
    fs::path candidate = fs::temp_directory_path() / name;
    if (fs::create_directory(candidate)) return candidate;
  }
}

}  // namespace

TempDir::TempDir() : path_(UniqueDirectory()) {}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempDir::Write(std::string_view name, std::string_view bytes) const {
  const fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(out.good()) << "could not write " << file;
  return file;
}

std::string TempDir::Read(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::Exists(std::string_view name) const {
  return fs::exists(path_ / name);
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const fs::path& directory)
    : previous_(fs::current_path()) {
  fs::current_path(directory);
}

ScopedCurrentDirectory::~ScopedCurrentDirectory() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
}

}  // namespace testing_support

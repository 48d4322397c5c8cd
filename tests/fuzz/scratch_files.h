// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The file fuzzers' scratch space: a directory of their own made the current one, and whole
// files written and read back as bytes. Header-only: each fuzzer is a single source file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fuzz {

using Bytes = std::vector<uint8_t>;

// The fuzzer calls this for every input; only the first call makes the directory under the
// temporary directory and enters it, and says so by returning true.
inline bool EnterScratchDirectory(const char* name) {
  static bool entered = false;
  if (entered) return false;
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  entered = true;
  return true;
}

inline void WriteBytes(const char* file, const uint8_t* data, size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void WriteBytes(const char* file, const Bytes& bytes) {
  WriteBytes(file, bytes.data(), bytes.size());
}

inline Bytes ReadBytes(const char* file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace fuzz

// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/text_string.h"
#include "platform/spawn/environment.h"
#include "platform/spawn/syscalls.h"

namespace testing_support {

// Runs child programs for tests and reads back what they recorded. Environment holds the
// NAME=value entries and hands them out as a null-terminated array; RunChild and RunArguments each
// build an argv and pass it to Run, which captures stderr around spawn::RunAndWait. ReadRecords
// then splits a record file into runs, which Values and Value search by key.
const std::string& Recorder() {
  static const std::string recorder = VANTOR_BIN_DIR "/record_run";
  return recorder;
}

std::string OwnImage() {
  spawn::ImageTag image;
  spawn::MakeImageTag("/proc/self/exe", image);
  return image.hex;
}

std::string OwnTag() {
  return std::to_string(sys::GetPid()) + ":" + OwnImage() + ":";
}

std::filesystem::path ChannelDirectoryIn(const std::filesystem::path& base) {
  return base / ("vantor-" + std::to_string(sys::GetUserId()));
}

Environment& Environment::Set(const std::string& name, const std::string& value) {
  // Appending alone would leave two entries for a name already set.
  Unset(name);
  entries_.push_back(name + "=" + value);
  return *this;
}

Environment& Environment::Unset(const std::string& name) {
  // The "=" belongs to the prefix, so unsetting PATH leaves an entry such as PATHS=x alone.
  std::erase_if(entries_, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
  return *this;
}

char* const* Environment::envp() {
  // Built afresh at each call, because adding or erasing entries can move the strings the old
  // pointers led to.
  pointers_.clear();
  for (std::string& entry : entries_) pointers_.push_back(entry.data());
  pointers_.push_back(nullptr);
  return pointers_.data();
}

namespace {

ChildRun Run(const char* program, char* const* argv, Environment& environment, const Text& tail,
             KeyboardBuffer keys) {
  ChildRun run;
  run.keys = keys;
  testing::internal::CaptureStderr();
  run.result = spawn::RunAndWait(program, argv, environment.envp(), tail, run.keys);
  run.errors = testing::internal::GetCapturedStderr();
  return run;
}

}  // namespace

ChildRun RunChild(const std::string& program, const std::string& tail, Environment& environment,
                  KeyboardBuffer keys) {
  spawn::ArgVector arguments;
  Text rawTail = ToText(tail);
  spawn::MakeArgVector(program.c_str(), rawTail, arguments);
  return Run(program.c_str(), arguments.argv, environment, rawTail, keys);
}

ChildRun RunArguments(std::vector<std::string> argv, Environment& environment) {
  std::vector<char*> pointers;
  for (std::string& word : argv) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  // argv must hold at least the program, or pointers[0] is the closing null.
  return Run(pointers[0], pointers.data(), environment, Text(), KeyboardBuffer());
}

std::vector<Record> ReadRecords(const std::filesystem::path& file) {
  std::vector<Record> records;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // Lines before the first "begin" are dropped, and two "begin" lines in a row give an empty
    // record.
    if (line == "begin")
      records.emplace_back();
    else if (!records.empty())
      records.back().push_back(line);
  }
  return records;
}

std::vector<std::string> Values(const Record& record, const std::string& key) {
  std::vector<std::string> values;
  for (const std::string& line : record)
    if (line.rfind(key + "=", 0) == 0) values.push_back(line.substr(key.size() + 1));
  return values;
}

std::string Value(const Record& record, const std::string& key) {
  std::vector<std::string> values = Values(record, key);
  // The marker tells a missing key from a line "key=", whose value is an empty string.
  return values.empty() ? "<none>" : values.front();
}

}  // namespace testing_support

// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Running real child programs from a test: an environment built entry by entry, a run through
// the process core that keeps what the child left and what went to stderr, and the records the
// recording program (tests/tools/record_run.cpp) wrote.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/spawn/keyboard_buffer.h"
#include "platform/spawn/spawn.h"
#include "tests/support/typed_keys.h"

namespace testing_support {

// The recording program, as built beside the tests.
const std::string& Recorder();

// The image of this process as a hand-off tag names it, and the start of a hand-off variable's
// value meant for this process ("<pid>:<image>:").
std::string OwnImage();
std::string OwnTag();
// The private directory that channels are made in under base (the TMPDIR a test sets).
std::filesystem::path ChannelDirectoryIn(const std::filesystem::path& base);

class Environment {
 public:
  // Sets (or replaces) NAME=value; Unset removes it.
  Environment& Set(const std::string& name, const std::string& value);
  Environment& Unset(const std::string& name);
  // The entries as execve takes them, valid until the next change.
  char* const* envp();

 private:
  std::vector<std::string> entries_;
  std::vector<char*> pointers_;
};

struct ChildRun {
  spawn::RunResult result;
  KeyboardBuffer keys;  // what the child left, after whatever the test stored first
  std::string errors;   // everything written to stderr meanwhile
};
// Runs program with the tail's words as arguments and the tail as its raw tail.
ChildRun RunChild(const std::string& program, const std::string& tail, Environment& environment,
                  KeyboardBuffer keys = {});
// Runs argv[0] with any number of arguments and an empty raw tail.
ChildRun RunArguments(std::vector<std::string> argv, Environment& environment);

// One record per run of the recorder: its "key=value" lines.
using Record = std::vector<std::string>;
std::vector<Record> ReadRecords(const std::filesystem::path& file);
// The values of key in a record, in order.
std::vector<std::string> Values(const Record& record, const std::string& key);
std::string Value(const Record& record, const std::string& key);

}  // namespace testing_support

// SPDX-License-Identifier: GPL-2.0-or-later
// A program the process tests start: it writes what it received, one "key=value" line each, to
// the file named by RECORD_FILE, then acts as the other RECORD_* variables ask.
//   RECORD_LEAVE=text        leaves text as keystrokes when it ends ("|" stands for Enter)
//   RECORD_EXIT=n            ends with exit code n
//   RECORD_GRANDCHILD=1      first runs itself as a plain child that inherits our environment,
//                            which leaves RECORD_GRANDCHILD_LEAVE
// Started as the interpreter a program ended in (with typed input), it records and leaves nothing.
//   RECORD_SIGNAL_PARENT=1   sends SIGINT and SIGQUIT to the process that started it
//   RECORD_RAISE=n           ends by signal n instead of exiting
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/bios.h"
#include "platform/dos_exec.h"
#include "platform/program.h"
#include "platform/spawn/channel.h"
#include "platform/spawn/end_of_program.h"
#include "platform/spawn/environment.h"
#include "platform/spawn/interpreter_search.h"
#include "platform/spawn/keyboard_buffer.h"
#include "platform/spawn/syscalls.h"
#include "tests/support/typed_keys.h"

extern char** environ;

namespace {

std::string ChannelMode() {
  const char* path = spawn::FindOwnTagged(environ, spawn::kChannelVariable);
  if (path == nullptr) return "none";
  long mode = sys::FileMode(path);
  return mode < 0 ? "missing"
                  : std::to_string((mode >> 6 & 7) * 100 + (mode >> 3 & 7) * 10 + (mode & 7));
}

std::string ParentResidentKilobytes() {
  std::ifstream status("/proc/" + std::to_string(sys::GetParentPid()) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::to_string(std::atol(line.c_str() + 6));
  return "unknown";
}

void Record(std::ostream& out, int argc, char** argv, const KeyboardBuffer& typed, bool typedMode) {
  for (int i = 1; i < argc; ++i) out << "arg=" << argv[i] << '\n';
  out << "tail=" << ToString(dos::CommandTail()) << '\n';
  out << "params=" << dos::ParamCount() << '\n';
  bool tagged = spawn::FindOwnTagged(environ, spawn::kTailVariable) != nullptr;
  out << "tagged=" << (tagged ? 1 : 0) << '\n';
  out << "channel=" << ChannelMode() << '\n';
  if (typedMode) out << "typed=" << testing_support::Typed(typed) << '\n';
  char comspec[spawn::kPathCapacity];
  spawn::FindComspec(environ, comspec);
  out << "comspec=" << comspec << '\n';
  out << "parent_rss_kb=" << ParentResidentKilobytes() << '\n';
  for (int signal : {sys::kSigInt, sys::kSigQuit}) {
    sys::KernelSigaction action;
    sys::SetSignalAction(signal, nullptr, &action);
    out << "signal" << signal << '='
        << (action.handler == sys::kDefaultHandler ? "default" : "other") << '\n';
  }
}

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool Named(const char* entry, const char* name) {
  return std::string(entry).rfind(std::string(name) + "=", 0) == 0;
}

void RunGrandchild() {
  std::vector<char*> envp;
  for (char** e = environ; *e != nullptr; ++e)
    if (!Named(*e, "RECORD_GRANDCHILD") && !Named(*e, "RECORD_LEAVE")) envp.push_back(*e);
  std::string leave = std::string("RECORD_LEAVE=") + EnvOrEmpty("RECORD_GRANDCHILD_LEAVE");
  envp.push_back(leave.data());
  envp.push_back(nullptr);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  long pid = sys::Fork();
  if (pid == 0) {
    sys::Execve(self, argv, envp.data());
    sys::ExitProcess(127);
  }
  int status = 0;
  if (pid > 0) sys::WaitFor(pid, &status);
}

void Leave(const char* text) {
  for (; text != nullptr && *text != '\0'; ++text)
    bios::StoreKeystroke(*text == '|' ? 0x000D : static_cast<uint8_t>(*text));
}

}  // namespace

int main(int argc, char** argv) {
  platform::StartProgram(argc, argv);
  KeyboardBuffer typed;
  bool typedMode = spawn::TakeTypedInput(environ, typed);
  if (std::getenv("RECORD_GRANDCHILD") != nullptr && !typedMode) RunGrandchild();
  if (const char* file = std::getenv("RECORD_FILE")) {
    std::ofstream out(file, std::ios::app);
    out << "begin\n";
    Record(out, argc, argv, typed, typedMode);
  }
  if (typedMode) return 0;
  if (std::getenv("RECORD_SIGNAL_PARENT") != nullptr) {
    sys::SendSignal(sys::GetParentPid(), sys::kSigInt);
    sys::SendSignal(sys::GetParentPid(), sys::kSigQuit);
  }
  if (const char* signal = std::getenv("RECORD_RAISE")) {
    // A sanitizer's own handler of SIGSEGV would end the program some other way.
    std::signal(std::atoi(signal), SIG_DFL);
    sys::SendSignal(sys::GetPid(), std::atoi(signal));
  }
  Leave(std::getenv("RECORD_LEAVE"));
  const char* exitCode = std::getenv("RECORD_EXIT");
  platform::EndProgram(exitCode != nullptr ? std::atoi(exitCode) : 0);
}

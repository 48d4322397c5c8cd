// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The child between its start and its exec. The way it is made is chosen by the build: the stub
// forks (stub/program/child_by_fork.cpp), hosted programs clone a child that shares their memory
// until it execs (platform/spawn/hosted/child_by_clone.cpp). Either way the child writes nothing
// but the entries prepared for it and allocates nothing.
#include "platform/base/text.h"
#include "platform/spawn/environment.h"
#include "platform/spawn/interpreter_search.h"

namespace spawn {

// Every variable holds "NAME=" + pid + ":" + image + ":" + data; a tail takes two hex digits a
// byte.
struct ChildEntries {
  char tail[64 + 2 * Text::kCapacity + 1];
  char channel[64 + kPathCapacity];
};

struct ChildStart {
  const char* path;
  char* const* argv;
  char* const* envp;  // its last entries point into entries, which the child fills in itself
  const Text& rawTail;
  const char* channelPath;
  const ImageTag& image;  // of the file at path
  ChildEntries& entries;
  int errorPipe;  // close-on-exec: the child writes the exec's errno here when it fails
};

// Runs in the child: SIGINT and SIGQUIT back at their defaults, the entries tagged with the
// child's own id, then the exec; when that fails, its errno goes down the pipe and the child
// ends with exit code 127.
[[noreturn]] void BecomeChild(const ChildStart& start);
// Makes a child that runs BecomeChild(start); its pid, or a negative errno.
long StartChildProcess(const ChildStart& start);

}  // namespace spawn

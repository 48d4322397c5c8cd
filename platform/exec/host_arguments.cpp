// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/exec/host_arguments.h"

#include "platform/base/text_string.h"
#include "platform/drive/host_path.h"
#include "platform/spawn/command_tail.h"

namespace platform::exec {
namespace {

// A colon alone counts, so a drive-relative word such as "C:MYWAD.TXT" becomes a full host path.
bool IsPath(const Text& word) {
  return word.FindChar('\\') >= 0 || word.FindChar('/') >= 0 || word.FindChar(':') >= 0;
}

}  // namespace

std::string HostWord(const Text& word) {
  // A leading slash, as in "/W" or "/home/doom", skips DOS resolution altogether.
  if (word.empty() || word[0] == '/') return ToString(word);
  drive::ResolvedPath path = drive::ResolvePath(word);
  if (path.error != 0 || !path.exists || path.leafName.empty()) return ToString(word);
  if (IsPath(word)) return path.hostPath;
  // The bare leaf fits a word without a path; were there no slash, npos + 1 would wrap to 0 and
  // keep the whole string.
  return path.hostPath.substr(path.hostPath.rfind('/') + 1);
}

std::vector<std::string> HostArguments(const Text& tail) {
  std::vector<std::string> words;
  unsigned count = spawn::CountWords(tail);
  for (unsigned i = 1; i <= count; ++i) words.push_back(HostWord(spawn::Word(tail, i)));
  return words;
}

}  // namespace platform::exec

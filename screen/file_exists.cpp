// SPDX-License-Identifier: GPL-2.0-or-later
// File existence through the DOS directory search.
#include "screen/file_exists.h"

#include "platform/dos_find.h"
#include "screen/text_ops.h"

namespace {
// The search takes a name of at most 79 characters, as DOS's own path buffer does.
constexpr unsigned kLongestSearchName = 79;
}  // namespace

bool FileExists(const Text& name) {
  if (name.empty()) return false;
  dos::SearchRec rec;
  dos::FindFirst(name.Copy(0, kLongestSearchName), dos::kAnyFile, rec);
  return dos::DosError() == 0;
}

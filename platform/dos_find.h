// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// DOS directory search: find first and find next against DOS names, with `*` and `?` wildcards
// field by field and an attribute mask, in the drive's directory order.
#include <cstdint>
#include <memory>

#include "platform/base/text.h"

namespace dos {

enum Attribute : uint8_t {
  kReadOnly = 1,
  kHidden = 2,
  kSystem = 4,
  kVolumeLabel = 8,
  kDirectory = 16,
  kArchive = 32,
  kAnyFile = 63,
};

struct DirectoryListing;  // the drive's private snapshot of one directory
struct SearchDirectory;   // the drive's open handle on the searched directory

struct SearchRec {
  uint8_t attr = 0;
  int32_t size = 0;
  Text name;  // the DOS name
  std::shared_ptr<const DirectoryListing> listing;
  std::shared_ptr<const SearchDirectory> directory;  // released when the search ends
  unsigned next = 0;
  Text pattern;
  uint8_t mask = 0;
};

// The result code of the last FindFirst or FindNext (0 found, 2 or 18 no (more) entries,
// 3 path not found).
uint16_t DosError();
void FindFirst(const Text& pattern, uint8_t attributeMask, SearchRec& rec);
void FindNext(SearchRec& rec);

}  // namespace dos

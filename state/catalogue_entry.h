// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The catalogue's entries and the line it remembers in the match colour, as the front-end's
// state holds them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/text.h"

// A name held in the few bytes it has rather than in a whole Text, as the catalogue keeps one
// for every WAD file of the directory; it reads as the Text it was made from.
class CatalogueName {
 public:
  CatalogueName() = default;
  explicit CatalogueName(const Text& text);
  operator Text() const;  // implicit, so that the entry's name reads as a Text

 private:
  std::string bytes_;
};

struct CatalogueEntry {
  CatalogueName name;  // the DOS name, as the directory search gives it
  int32_t size = 0;
};

// The count is 16-bit: names past this many are left out of the list.
constexpr uint16_t kCatalogueLimit = 65535;

// The catalogue line last remembered as shown in the match colour. Its row is that of the
// catalogue window; it runs out of 1 .. LastRow while the line has scrolled out of view.
struct MatchLine {
  uint16_t entry = 0;  // 0 = none
  uint8_t column = 1;
  int32_t row = 0;  // wide enough for a scroll through the whole catalogue
};

// The entries that hold one slot name, in catalogue order, kept until the name or the catalogue
// changes.
struct MatchesOfName {
  Text name;
  bool filled = false;
  std::vector<uint16_t> entries;
};

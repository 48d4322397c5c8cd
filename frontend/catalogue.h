#pragma once
// The WAD catalogue of the game directory: filled once at start, drawn in the catalogue window,
// scrolled with the highlight, and the line that matches the current slot.
#include <cstdint>
#include <string>

#include "platform/text.h"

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

extern uint16_t CatalogueCount;
// 1 .. CatalogueCount, and 1 when the catalogue is empty.
extern uint16_t SelectedEntry;
extern MatchLine MatchRecord;
// Lines of the catalogue window.
extern uint8_t LastRow;

// Entry n (1-based); an empty entry for 0 and for numbers past CatalogueCount.
const CatalogueEntry& CatalogueAt(uint16_t n);

void FillCatalogue();
void DrawCatalogueEntry(uint16_t n, bool selected, bool plain);
void MoveSelection(bool up);
// PgUp and PgDn: as many single moves as the window has lines; Home and End: as many as reach the
// first or the last entry. The scrolling, the match colour and its remembered row come out as
// those single moves leave them, and the display shows only where they end.
void MoveSelectionByPage(bool up);
void MoveSelectionToEnd(bool up);

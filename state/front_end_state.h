// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Everything the front-end keeps from screen to screen: one record, so that one reset puts all
// of it back as at program start, as the machine's own record does for the machine.
#include <cstdint>
#include <vector>

#include "platform/base/text.h"
#include "platform/dos_files.h"
#include "state/catalogue_entry.h"
#include "state/config_record.h"
#include "state/game_kind.h"
#include "state/slot_list.h"

struct FrontEndState {
  // The current directory at start, always ending in a backslash; empty where it cannot be told.
  Text gameDirectory;
  // DOOM.EXE, open and locked from StartUp to the end of ShutDown.
  dos::File stubFile;
  ConfigRecord config;  // from LoadConfig to SaveConfig
  // The code of the last key the main loop read, raw (not upper-cased).
  uint8_t lastKey = 0;
  // 0 before MarkNetEntry first marks one, then the network entry that carries the marker.
  uint8_t currentNetEntry = 0;
  // 1 .. 9, the PWAD slot that carries the marker.
  uint8_t currentSlot = 1;
  SlotList slotTexts;
  // Entry n at index n; index 0 stays empty, so that a number past the count finds nothing.
  std::vector<CatalogueEntry> catalogue = std::vector<CatalogueEntry>(1);
  uint16_t catalogueCount = 0;
  // 1 .. catalogueCount, and 1 when the catalogue is empty.
  uint16_t selectedEntry = 1;
  MatchLine matchRecord;
  MatchesOfName cachedMatches;
  // Lines of the catalogue window.
  uint8_t lastRow = 0;
  // Told once at start-up from the game directory's IWAD.
  GameKind game;
};

// Puts the record back as at program start, with the game directory taken from the current
// directory as StartUp takes it, and an open stub file closed.
void ResetFrontEndState();
// The current directory with its closing backslash, or the empty text where it cannot be told.
Text GameDirectoryHere();

// The fields by the names the screens use.
extern Text& GameDirectory;
extern dos::File& StubFile;
extern ConfigRecord& Config;
extern uint8_t& LastKey;
extern uint8_t& CurrentNetEntry;
extern uint8_t& CurrentSlot;
extern SlotList& SlotTexts;
extern std::vector<CatalogueEntry>& Catalogue;
extern uint16_t& CatalogueCount;
extern uint16_t& SelectedEntry;
extern MatchLine& MatchRecord;
extern MatchesOfName& CachedMatches;
extern uint8_t& LastRow;
extern GameKind& Game;

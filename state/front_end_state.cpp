// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/front_end_state.h"

namespace {
FrontEndState state;
}  // namespace

// An open stub file is closed: kept open, it would hold the game directory's lock against the
// next start here.
void ResetFrontEndState() {
  if (state.stubFile.handle >= 0) {
    dos::Close(state.stubFile);
    dos::IoResult();
  }
  state = FrontEndState{};
  state.gameDirectory = GameDirectoryHere();
}

Text GameDirectoryHere() {
  Text directory = dos::CurrentDirectory();
  if (!directory.empty() && directory[directory.size() - 1] != '\\') directory.Append('\\');
  return directory;
}

Text& GameDirectory = state.gameDirectory;
dos::File& StubFile = state.stubFile;
ConfigRecord& Config = state.config;
uint8_t& LastKey = state.lastKey;
uint8_t& CurrentNetEntry = state.currentNetEntry;
uint8_t& CurrentSlot = state.currentSlot;
SlotList& SlotTexts = state.slotTexts;
std::vector<CatalogueEntry>& Catalogue = state.catalogue;
uint16_t& CatalogueCount = state.catalogueCount;
uint16_t& SelectedEntry = state.selectedEntry;
MatchLine& MatchRecord = state.matchRecord;
MatchesOfName& CachedMatches = state.cachedMatches;
uint8_t& LastRow = state.lastRow;
GameKind& Game = state.game;

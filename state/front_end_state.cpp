#include "state/front_end_state.h"

namespace {
FrontEndState state;
}  // namespace

void ResetFrontEndState() {
  state = FrontEndState{};
}

ConfigRecord& Config = state.config;
uint8_t& LastKey = state.lastKey;
uint8_t& CurrentNetEntry = state.currentNetEntry;
uint8_t& CurrentSlot = state.currentSlot;
SlotList& SlotTexts = state.slotTexts;
std::vector<CatalogueEntry>& Catalogue = state.catalogue;
uint16_t& CatalogueCount = state.catalogueCount;
uint16_t& SelectedEntry = state.selectedEntry;
MatchLine& MatchRecord = state.matchRecord;
uint8_t& LastRow = state.lastRow;
GameKind& Game = state.game;

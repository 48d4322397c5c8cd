// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The WAD catalogue of the game directory: filled once at start, drawn in the catalogue window,
// scrolled with the highlight, and the line that matches the current slot.
#include <cstdint>

#include "state/front_end_state.h"

// Entry n (1-based); an empty entry for 0 and for numbers past CatalogueCount.
const CatalogueEntry& CatalogueAt(uint16_t n);

void FillCatalogue();
void DrawCatalogueEntry(uint16_t n, bool selected, bool plain);
void MoveSelection(bool up);
// PgUp and PgDn: as many single moves as the window has lines; Home and End: as many as reach the
// first or the last entry. The scrolling, the match colour and its remembered row come out as
// those single moves leave them, worked out from where they end rather than by making them, so
// that a jump costs the same over any length of catalogue.
void MoveSelectionByPage(bool up);
void MoveSelectionToEnd(bool up);

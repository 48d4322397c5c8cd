#pragma once
// The fixed parts of the main screen: title, slot, command, network and normal-settings panels,
// the slot names and the catalogue box. Leaves the catalogue window current.
void DrawMainScreen();

// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/net_tables.h"

// Turns a one-based number into a name, checking the range before the table is indexed.
Text EpisodeName(uint8_t episode) {
  if (episode < 1 || episode > std::size(EpisodeNames)) return Text();
  return EpisodeNames[episode - 1];
}

// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/serial_line.h"

#include <string_view>

#include "platform/base/text_string.h"

namespace host_setup {
namespace {

// A small decimal number, or 0 for anything else.
int SmallNumber(std::string_view word) {
  // Two digits at most keep the value within 0 to 99; "100" and "-1" both give 0, the same as an
  // option not given.
  if (word.empty() || word.size() > 2) return 0;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

SerialGame ReadSerialLine(const std::vector<std::string>& words) {
  SerialGame game;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // SerSetUp's line takes its options in any letter case.
    const std::string option = LowerAscii(word);
    const bool valueFollows = i + 1 < words.size();
    if (option == "-skill" && valueFollows) {
      // The next word is taken as the value whatever it looks like, and ++i keeps the loop from
      // reading it again as an option. As the last word, -skill has no value and ends up among the
      // ignored ones.
      game.skill = SmallNumber(words[++i]);
    } else if (option == "-episode" && valueFollows) {
      game.episode = SmallNumber(words[++i]);
    } else if (option == "-deathmatch") {
      game.deathmatch = true;
    } else if (option == "-respawn") {
      game.respawn = true;
    } else if (option == "-nomonsters") {
      game.noMonsters = true;
    } else if (option == "-answer") {
      game.answer = true;
    } else if (option == "-dial") {
      game.dial = true;
      if (valueFollows) game.address = words[++i];
    } else {
      // The word goes in as typed, not in lower case, so that the message can repeat it.
      game.ignored.push_back(word);
    }
  }
  return game;
}

}  // namespace host_setup

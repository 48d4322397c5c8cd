// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// SerSetUp's command line, as the serial-game batch file writes it ("-14400 -Com1 -SkiLL 1
// -EPiSodE 1 -DiaL 5551234"), read into the game it asks for. Option names match in any case.
#include <string>
#include <vector>

namespace host_setup {

struct SerialGame {
  bool dial = false;    // -DiaL ADDRESS: call the other player
  bool answer = false;  // -AnsWer: wait for the other player's call
  std::string address;  // the word after -DiaL, empty when none follows
  int skill = 0;        // 0 when not given
  int episode = 0;
  bool deathmatch = false, respawn = false, noMonsters = false;
  // Words that mean nothing over a network (-Com1, the baud rate) or nothing at all.
  std::vector<std::string> ignored;
};

SerialGame ReadSerialLine(const std::vector<std::string>& words);

}  // namespace host_setup

// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/network_game.h"

namespace host_setup {
namespace {

// Turns a serial game into the engine's command words. NetworkGameWords tests the engine, then the
// dialled address, then the role, and the first failure fills problem and ends the work. An
// address passes as a dotted quad or as a host name, and the two tests are kept apart so that a
// malformed quad cannot slip through as a name.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetterOrDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Four numbers of 0 to 255, without signs or leading zeros beyond a single 0.
bool IsDottedQuad(std::string_view text) {
  int parts = 0;
  while (true) {
    size_t dot = text.find('.');
    std::string_view part = text.substr(0, dot);
    // The empty test catches "1..2" and a trailing dot; three digits at most keep value within
    // 999, so it cannot overflow.
    if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0')) return false;
    int value = 0;
    for (char c : part) {
      if (!IsDigit(c)) return false;
      value = value * 10 + (c - '0');
    }
    // A fifth number is refused here, while "192.168.1" reaches its end with parts at 3 and fails
    // the test below.
    if (value > 255 || ++parts > 4) return false;
    if (dot == std::string_view::npos) return parts == 4;
    text.remove_prefix(dot + 1);
  }
}

bool IsHostName(std::string_view text) {
  if (text.empty() || !IsLetterOrDigit(text.front()) || !IsLetterOrDigit(text.back())) return false;
  bool allDigitsAndDots = true;
  for (char c : text) {
    if (!IsLetterOrDigit(c) && c != '.' && c != '-') return false;
    if (!IsDigit(c) && c != '.') allDigitsAndDots = false;
  }
  return !allDigitsAndDots;  // digits and dots alone are a quad or nothing
}

std::string GameOptions(const SerialGame& game) {
  std::string words;
  // A skill or episode out of range is left out without an error. Each word brings its own leading
  // space, so skill 4 with deathmatch gives "-privateserver -nodes 2 -skill 4 -deathmatch".
  if (game.skill >= 1 && game.skill <= 5) words += " -skill " + std::to_string(game.skill);
  if (game.episode >= 1 && game.episode <= 9) words += " -episode " + std::to_string(game.episode);
  if (game.deathmatch) words += " -deathmatch";
  if (game.respawn) words += " -respawn";
  if (game.noMonsters) words += " -nomonsters";
  return words;
}

}  // namespace

bool IsNetworkAddress(std::string_view address) {
  return IsDottedQuad(address) || IsHostName(address);
}

std::optional<std::string> NetworkGameWords(const EngineKind* kind, std::string_view engineName,
                                            const SerialGame& game, std::string& problem) {
  if (kind == nullptr || !kind->privateServerGame) {
    problem = std::string(engineName) +
              " has no network game that SerSetUp can start (it takes no -privateserver and "
              "-connect); no game started";
    return std::nullopt;
  }
  if (game.dial && game.address.empty()) {
    problem = "-DiaL needs the other machine's address (Stored ## of the network entry)";
    return std::nullopt;
  }
  // The address is appended to the words as it is, so this test also keeps a space in it from
  // adding another option.
  if (game.dial && !IsNetworkAddress(game.address)) {
    problem = "\"" + game.address +
              "\" is not an address: give an IPv4 address or a host name in Stored ##";
    return std::nullopt;
  }
  // Dialling is tested first, so a game with both roles set dials. Skill, episode and the other
  // options are not passed on this side.
  if (game.dial) return "-connect " + game.address;
  if (!game.answer) {
    problem = "neither -AnsWer nor -DiaL: one player answers, the other dials";
    return std::nullopt;
  }
  return "-privateserver -nodes 2" + GameOptions(game);
}

}  // namespace host_setup

#include "host_setup/serial_line.h"

#include <string_view>

namespace host_setup {
namespace {

bool Is(std::string_view word, std::string_view option) {
  if (word.size() != option.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    char a = word[i], b = option[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

// A small decimal number, or 0 for anything else.
int SmallNumber(std::string_view word) {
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
    const bool valueFollows = i + 1 < words.size();
    if (Is(word, "-skill") && valueFollows) {
      game.skill = SmallNumber(words[++i]);
    } else if (Is(word, "-episode") && valueFollows) {
      game.episode = SmallNumber(words[++i]);
    } else if (Is(word, "-deathmatch")) {
      game.deathmatch = true;
    } else if (Is(word, "-respawn")) {
      game.respawn = true;
    } else if (Is(word, "-nomonsters")) {
      game.noMonsters = true;
    } else if (Is(word, "-answer")) {
      game.answer = true;
    } else if (Is(word, "-dial")) {
      game.dial = true;
      if (valueFollows) game.address = words[++i];
    } else {
      game.ignored.push_back(word);
    }
  }
  return game;
}

}  // namespace host_setup

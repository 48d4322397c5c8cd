// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/shell_words.h"

namespace host_setup {

// Writes text as a shell word and reads such a word back, each function undoing the other: it's
// becomes 'it'\''s', which reads back as the pieces it, ' and s.
std::optional<std::string> ShellQuoted(std::string_view text) {
  if (text.find('\n') != std::string_view::npos) return std::nullopt;
  std::string word = "'";
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

std::optional<std::string> QuotedWordAt(std::string_view text, size_t& taken) {
  std::string value;
  size_t at = 0;
  while (at < text.size()) {
    // Near the end substr gives fewer than two characters, which simply do not match.
    if (text.substr(at, 2) == "\\'") {
      value += '\'';
      at += 2;
    } else if (text[at] == '\'') {
      size_t close = text.find('\'', at + 1);
      if (close == std::string_view::npos) return std::nullopt;
      value += text.substr(at + 1, close - at - 1);
      at = close + 1;
    } else {
      break;
    }
  }
  // Nothing was read, which differs from the word '' that gives an empty value and a length of 2.
  if (at == 0) return std::nullopt;
  taken = at;
  return value;
}

}  // namespace host_setup

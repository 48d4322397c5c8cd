// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/map_titles.h"

#include <cstddef>

#include "platform/base/text_string.h"

namespace {

// Finds one map's title in the text of a map-info or DEHACKED lump. The two map-info finders pull
// tokens from Tokens, which moves forward only, so a token taken to test a pattern is gone for the
// next test. The BEX finder goes by lines instead, and hands its position on to BexValue for
// values that continue. Tokens and lines are views into the lump's text, which must outlive them;
// the title found is copied out.
struct Token {
  std::string_view text;
  bool quoted = false;
};

// Words, quoted strings and single punctuation, past blanks and // or /* */ comments (and ;
// comments where the format has them).
class Tokens {
 public:
  Tokens(std::string_view text, bool semicolonComments)
      : text_(text), semicolonComments_(semicolonComments) {}

  bool Next(Token& token) {
    SkipBlanksAndComments();
    if (at_ >= text_.size()) return false;
    if (text_[at_] == '"') return Quoted(token);
    size_t start = at_;
    if (IsWordChar(text_[at_])) {
      while (at_ < text_.size() && IsWordChar(text_[at_])) ++at_;
    } else {
      ++at_;
    }
    token = {text_.substr(start, at_ - start), false};
    return true;
  }

 private:
  static bool IsWordChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  }
  bool Quoted(Token& token) {
    // There are no escapes: the next quote ends the string, even behind a backslash. Without a
    // closing quote the string runs to the end of the text.
    size_t start = ++at_;
    while (at_ < text_.size() && text_[at_] != '"') ++at_;
    token = {text_.substr(start, at_ - start), true};
    if (at_ < text_.size()) ++at_;
    return true;
  }
  void SkipTo(std::string_view end) {
    size_t found = text_.find(end, at_);
    // With no end found the rest of the text is skipped, so an unclosed comment swallows it.
    at_ = found == std::string_view::npos ? text_.size() : found + end.size();
  }
  void SkipBlanksAndComments() {
    while (at_ < text_.size()) {
      const std::string_view rest = text_.substr(at_);
      // The cast keeps bytes from 128 up from counting as blanks where char is signed.
      if (static_cast<unsigned char>(rest[0]) <= ' ') {
        ++at_;
      } else if (rest.starts_with("//") || (semicolonComments_ && rest[0] == ';')) {
        SkipTo("\n");
      } else if (rest.starts_with("/*")) {
        SkipTo("*/");
      } else {
        return;
      }
    }
  }

  std::string_view text_;
  bool semicolonComments_;
  size_t at_ = 0;
};

// After `map NAME` in UMAPINFO: the block's levelname, or empty at its end.
std::string LevelNameInBlock(Tokens& tokens) {
  Token token, value;
  if (!tokens.Next(token) || token.text != "{") return {};
  // The test for quotes keeps a quoted "}" from ending the block.
  while (tokens.Next(token) && !(token.text == "}" && !token.quoted)) {
    if (token.quoted || !EqualAsciiCaseless(token.text, "levelname")) continue;
    if (tokens.Next(token) && token.text == "=" && tokens.Next(value) && value.quoted)
      return std::string(value.text);
  }
  return {};
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// The line from at, without its line end; at moves past it.
std::string_view NextLine(std::string_view text, size_t& at) {
  size_t end = text.find('\n', at);
  if (end == std::string_view::npos) end = text.size();
  std::string_view line = text.substr(at, end - at);
  // Behind a last line without a line end this is one past the text's size, so callers must
  // compare at with the size before they ask for another line.
  at = end + 1;
  return line;
}

// A BEX value may go on over lines that end in a backslash.
std::string BexValue(std::string_view text, size_t& at, std::string_view first) {
  std::string value;
  std::string_view part = Trimmed(first);
  // The blanks before the backslash stay and the next line's indent goes: "level 7: \" followed by
  // "  Dead Simple" gives "level 7: Dead Simple".
  while (part.ends_with('\\')) {
    value += part.substr(0, part.size() - 1);
    part = at < text.size() ? Trimmed(NextLine(text, at)) : std::string_view();
  }
  return value + std::string(part);
}

}  // namespace

std::string UmapinfoTitle(std::string_view text, std::string_view map) {
  Tokens tokens(text, false);
  Token token, name;
  while (tokens.Next(token)) {
    if (token.quoted || !EqualAsciiCaseless(token.text, "map") || !tokens.Next(name)) continue;
    // The map's first block decides, even when it has no levelname.
    if (EqualAsciiCaseless(name.text, map)) return LevelNameInBlock(tokens);
  }
  return {};
}

std::string MapinfoTitle(std::string_view text, std::string_view map) {
  Tokens tokens(text, true);
  Token token, name, title;
  while (tokens.Next(token)) {
    if (token.quoted || !EqualAsciiCaseless(token.text, "map") || !tokens.Next(name)) continue;
    // A definition without a quoted name does not end the search; a later one for the same map may
    // still give the title.
    if (EqualAsciiCaseless(name.text, map) && tokens.Next(title) && title.quoted)
      return std::string(title.text);
  }
  return {};
}

std::string BexTitle(std::string_view text, std::string_view key) {
  bool inStrings = false;
  for (size_t at = 0; at < text.size();) {
    const std::string_view line = Trimmed(NextLine(text, at));
    if (line.starts_with('[')) {
      // Nine characters are the length of "[STRINGS]", so text behind the bracket does no harm.
      // Another section's header switches the search off again.
      inStrings = EqualAsciiCaseless(line.substr(0, 9), "[STRINGS]");
      continue;
    }
    // The first '=' splits the line, so further ones belong to the value.
    const size_t equals = line.find('=');
    if (!inStrings || equals == std::string_view::npos) continue;
    if (EqualAsciiCaseless(Trimmed(line.substr(0, equals)), key))
      return BexValue(text, at, line.substr(equals + 1));
  }
  return {};
}

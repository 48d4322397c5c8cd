// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/wildcard.h"

#include "platform/base/text_string.h"
#include "platform/drive/dos_name.h"

namespace platform::drive {
namespace {

template <unsigned N>
void CompileField(std::string_view field, char (&out)[N]) {
  for (unsigned i = 0; i < N; ++i) out[i] = ' ';
  for (unsigned i = 0; i < N && i < field.size(); ++i) {
    if (field[i] == '*') {
      for (unsigned j = i; j < N; ++j) out[j] = '?';
      return;
    }
    out[i] = field[i];
  }
}

template <unsigned N>
bool FieldMatches(const char (&pattern)[N], std::string_view field) {
  if (field.size() > N) return false;
  for (unsigned i = 0; i < N; ++i) {
    char c = i < field.size() ? field[i] : ' ';
    if (pattern[i] != '?' && pattern[i] != c) return false;
  }
  return true;
}

}  // namespace

DosPattern CompilePattern(std::string_view pattern) {
  std::string upper = UpperAscii(pattern);
  std::string_view text = upper;
  DosPattern out;
  // Unlike DOS, where `*` alone stands for names without an extension, it matches every name,
  // as programs written for later systems expect.
  if (text == "*") text = "*.*";
  size_t dot = text.find('.');
  CompileField(text.substr(0, dot), out.name);
  CompileField(dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1),
               out.extension);
  return out;
}

bool Matches(const DosPattern& pattern, std::string_view dosName) {
  // "." and ".." are all name and no extension.
  size_t dot = (dosName == "." || dosName == "..") ? std::string_view::npos : dosName.find('.');
  std::string_view extension = dot == std::string_view::npos ? "" : dosName.substr(dot + 1);
  return FieldMatches(pattern.name, dosName.substr(0, dot)) &&
         FieldMatches(pattern.extension, extension);
}

}  // namespace platform::drive

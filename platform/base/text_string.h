// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Conversions between the DOS programs' Text and host strings, and host strings' ASCII case,
// for hosted code and tests.
#include <ostream>
#include <string>
#include <string_view>

#include "platform/base/ascii_case.h"
#include "platform/base/text.h"

inline std::string ToString(const Text& t) {
  return std::string(reinterpret_cast<const char*>(t.data()), t.size());
}
inline Text ToText(std::string_view s) {
  return Text(reinterpret_cast<const uint8_t*>(s.data()), static_cast<unsigned>(s.size()));
}
// Lets test failures show a Text.
inline std::ostream& operator<<(std::ostream& out, const Text& t) {
  return out << '"' << ToString(t) << '"';
}

inline std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperAscii(c);
  return out;
}
inline std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}
// Equal but for the letter case of a to z.
inline bool EqualAsciiCaseless(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

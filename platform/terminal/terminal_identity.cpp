// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/terminal_identity.h"

#include <charconv>

namespace platform::terminal {

// Accepts an answer only when the text between the prefix and the closing parenthesis is wholly a
// decimal number of at least 354: ">|XTerm(379)" passes, ">|XTerm(353)" and ">|XTerm(379a)" fail.
bool IdentityDraws256(std::string_view answer) {
  constexpr std::string_view kXterm = ">|XTerm(";
  constexpr unsigned kFirstAnsweringPatch = 354;
  if (!answer.starts_with(kXterm) || !answer.ends_with(')')) return false;
  const std::string_view number = answer.substr(kXterm.size(), answer.size() - kXterm.size() - 1);
  unsigned patch = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), patch);
  // from_chars stops at the first non-digit without an error, so the end must be compared too.
  return error == std::errc() && end == number.data() + number.size() &&
         patch >= kFirstAnsweringPatch;
}

}  // namespace platform::terminal

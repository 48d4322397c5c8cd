// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/dosbox_names.h"

#include <algorithm>
#include <array>

#include "platform/base/text_string.h"
#include "platform/drive/dos_name.h"

namespace platform::dosbox {
namespace {

// Without a dot, find gives npos and the whole name is the base.
std::string_view BaseOf(std::string_view dosName) {
  return dosName.substr(0, dosName.find('.'));
}

}  // namespace

bool IsDeviceName(std::string_view dosName) {
  constexpr std::array<std::string_view, 6> kNamed = {"CON", "NUL",    "AUX",
                                                      "PRN", "CLOCK$", "EMMXXXX0"};
  std::string base = UpperAscii(BaseOf(dosName));
  // The length test comes first, so base[3] exists; "COM1" matches, "COM0" and "COM10" do not.
  bool numbered = base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
                  base[3] >= '1' && base[3] <= '9';
  return numbered || std::find(kNamed.begin(), kNamed.end(), base) != kNamed.end();
}

bool HasShortNameForm(std::string_view dosName) {
  std::string_view base = BaseOf(dosName);
  // Finds the last character that is no digit: index 2 in "AB~1". An all-digit base gives npos,
  // which must be ruled out before tilde + 1 wraps to 0.
  size_t tilde = base.find_last_not_of("0123456789");
  return tilde != std::string_view::npos && tilde + 1 < base.size() && base[tilde] == '~';
}

}  // namespace platform::dosbox

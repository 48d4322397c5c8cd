// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/colour_choice.h"

namespace platform::terminal {

// Takes the hints from the most explicit to the least and returns at the first match, so an
// unknown override such as "8" is passed over, not refused.
std::optional<ColourMode> ChooseColourMode(
    const ColourHints& hints,
    const std::function<std::optional<long>(const std::string& term)>& terminfoColours) {
  if (hints.override == "16") return ColourMode::kAnsi16;
  if (hints.override == "256") return ColourMode::kPalette256;
  if (hints.override == "24bit") return ColourMode::kTrueColour;
  if (hints.colourTerm == "truecolor" || hints.colourTerm == "24bit")
    return ColourMode::kTrueColour;
  if (hints.term.ends_with("256color")) return ColourMode::kPalette256;
  const std::optional<long> colours = terminfoColours(std::string(hints.term));
  // An entry without a colour count and one that gives 8 both end in no answer.
  if (colours && *colours >= 256) return ColourMode::kPalette256;
  return std::nullopt;
}

}  // namespace platform::terminal

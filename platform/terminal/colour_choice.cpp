#include "platform/terminal/colour_choice.h"

namespace platform::terminal {

ColourMode ChooseColourMode(
    const ColourHints& hints,
    const std::function<std::optional<long>(const std::string& term)>& terminfoColours) {
  if (hints.override == "16") return ColourMode::kAnsi16;
  if (hints.override == "256") return ColourMode::kPalette256;
  if (hints.override == "24bit") return ColourMode::kTrueColour;
  if (hints.colourTerm == "truecolor" || hints.colourTerm == "24bit")
    return ColourMode::kTrueColour;
  if (hints.term.ends_with("256color")) return ColourMode::kPalette256;
  const std::optional<long> colours = terminfoColours(std::string(hints.term));
  return colours && *colours >= 256 ? ColourMode::kPalette256 : ColourMode::kAnsi16;
}

}  // namespace platform::terminal

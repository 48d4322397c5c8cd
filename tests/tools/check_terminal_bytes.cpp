// SPDX-License-Identifier: GPL-2.0-or-later
// Reads what a terminal received (a tmux pipe-pane recording) and exits 1, naming the first
// offending byte, when anything in it is neither a mapped glyph nor one of the display's own
// sequences; 0 when all of it is.
//
//   check_terminal_bytes RECORDING
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/robustness/terminal_grammar.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: check_terminal_bytes RECORDING\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "check_terminal_bytes: cannot read %s\n", argv[1]);
    return 2;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (const auto fault = robustness::FindNonGlyphBytes(bytes)) {
    const size_t from = fault->offset < 24 ? 0 : fault->offset - 24;
    std::string context;
    for (size_t i = from; i < bytes.size() && i < fault->offset + 24; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      context += byte >= 0x20 && byte < 0x7F
                     ? std::string(1, static_cast<char>(byte))
                     : "\\x" + robustness::grammar_detail::Hex(byte).substr(2);
    }
    std::printf("byte %zu of %zu: %s\n  near: %s\n", fault->offset, bytes.size(),
                fault->what.c_str(), context.c_str());
    return 1;
  }
  std::printf("%zu bytes, all glyphs and display sequences\n", bytes.size());
  return 0;
}

// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The display and keyboard on a real terminal: the machine's visible page drawn on the
// alternate screen, typed bytes decoded into keystrokes. A child runs on that screen too,
// cleared and with the terminal's modes back.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/machine/device.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/frame_encoder.h"
#include "platform/terminal/glyph_match.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_io.h"
#include "platform/terminal/terminal_signals.h"

namespace platform::terminal {

struct TerminalOptions {
  ColourMode colours = ColourMode::kAnsi16;
  bool carryLastScreen = false;
  // The starter keeps its alternate screen for this program: it is neither entered nor left.
  bool onLentScreen = false;
  // Nothing in the environment settles the colours: the terminal is asked who it is, and 256
  // colours are drawn where its answer proves them.
  bool askIdentity = false;
};

class TerminalDevice final : public Device {
 public:
  // Takes the terminal on these descriptors. Nothing, with `error` set to one line, when they
  // are no terminal or the user gave up while it was too small.
  static std::unique_ptr<TerminalDevice> Open(int inputFd, int outputFd, TerminalOptions options,
                                              std::string& error);
  ~TerminalDevice() override;

  uint8_t Rows() const override { return rows_; }
  uint8_t ShownRows() const override;
  void Present() override;
  bool NextKeystroke(uint16_t& keystroke, bool wait) override;
  bool Suspend() override;
  void Resume() override;
  void Close() override;

 private:
  TerminalDevice(int inputFd, int outputFd, TerminalOptions options);
  bool Take(std::string& error);
  void TakeTerminal(std::string_view bytes);
  void GiveTerminalBack(std::string_view bytes, TerminalHolder next);
  bool WaitUntilLargeEnough();
  void LearnColoursFromIdentity();
  void UseColours(ColourMode mode);
  void UpdateSize();
  void HandleEvents();
  bool ReadInput();
  bool TakeDecodedKey(uint16_t& keystroke);
  int MillisUntilSettle() const;
  void ShowEnlargeRequest(bool atStart);
  void Paint();
  [[noreturn]] void HangUp();
  static KeyDecoder::Millis Now();

  TerminalIo io_;
  TerminalOptions options_;
  FrameEncoder encoder_;
  KeyDecoder decoder_;
  GlyphSubstitutes glyphs_;
  std::unique_ptr<Frame> frame_ = std::make_unique<Frame>();
  TerminalSize size_;
  termios raw_{};
  uint8_t rows_ = 25;
  bool open_ = false;
  bool held_ = false;
  bool requestShown_ = false;
};

}  // namespace platform::terminal

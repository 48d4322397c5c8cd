// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The host terminal behind the device: its modes, its size, reading what the user types and
// writing frames in one piece.
#include <termios.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/terminal_size.h"

namespace platform::terminal {

class TerminalIo {
 public:
  TerminalIo(int inputFd, int outputFd) : input_(inputFd), output_(outputFd) {}

  int InputFd() const { return input_; }
  int OutputFd() const { return output_; }
  // Reads the modes to give back at the end; false when the input is no terminal.
  bool ReadNormalModes();
  const termios& NormalModes() const { return normal_; }
  // Byte-wise input without echo, line editing, signal keys or flow control: Ctrl-C, Ctrl-Z,
  // Ctrl-S and Ctrl-Q arrive as keys, as on DOS.
  termios RawModes() const;
  void SetModes(const termios& modes) const;
  std::optional<TerminalSize> Size() const;

  // Writes every byte with the terminal's signals held off, so no frame is cut in half.
  void Write(std::string_view bytes) const;

  enum class Wait { kInput, kEvent, kTimeout, kHangup };
  // Waits for input or a terminal event; a negative timeout waits without limit.
  Wait WaitForInput(int timeoutMs) const;
  // Reads what has arrived; false at the end of input (the terminal hung up).
  bool ReadAvailable(std::string& bytes) const;

 private:
  int input_;
  int output_;
  termios normal_{};
};

}  // namespace platform::terminal

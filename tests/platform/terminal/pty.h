// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A pseudo-terminal for the device's tests: the device works on the slave side, the test types
// into the master and reads what the device sent.
#include <cstdint>
#include <string>

namespace terminal_testing {

class Pty {
 public:
  Pty(uint16_t columns, uint16_t rows);
  ~Pty();
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  int slave() const { return slave_; }
  void Resize(uint16_t columns, uint16_t rows) const;
  void Type(const std::string& bytes) const;
  // Puts the slave into byte-wise mode, so that typed bytes wait there unprocessed.
  void MakeRaw() const;
  // Everything the device has sent, read until the master stays quiet for a moment.
  std::string Drain() const;
  // Hangs the terminal up, as when its window is closed.
  void CloseMaster();
  // Makes the slave the calling process's controlling terminal (in a child after setsid).
  void BecomeControllingTerminal() const;

 private:
  int master_ = -1;
  int slave_ = -1;
};

}  // namespace terminal_testing

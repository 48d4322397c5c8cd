// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Turns the bytes a terminal sends into BIOS keystrokes (character low, scan code high). Pure:
// it is fed bytes with the time they came and asked to settle what is pending, so the wait for
// the rest of a sequence runs on the caller's clock.
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace platform::terminal {

// A terminal's answer to one of the display's queries, read from the input instead of typed.
struct TerminalReply {
  enum class Kind { kDeviceControl, kPrimaryAttributes };
  Kind kind;
  std::string text;  // a device control string's body; the attributes' parameters
};

class KeyDecoder {
 public:
  using Millis = std::chrono::milliseconds;
  // A lone Esc is told from the start of a sequence by this pause; long enough for a sequence
  // split across packets over SSH.
  static constexpr Millis kSequenceTimeout{50};

  void Feed(uint8_t byte, Millis now);
  // Settles a pending Esc or unfinished sequence once its time is up.
  void Settle(Millis now);
  // When Settle has something to decide, if anything is pending.
  std::optional<Millis> Deadline() const;
  // The oldest decoded keystroke.
  std::optional<uint16_t> Take();
  // The oldest answer to a query.
  std::optional<TerminalReply> TakeReply();
  // Forgets anything half-received (the terminal was handed to another program).
  void Reset();

  // Control strings (OSC, DCS, SOS, PM, APC) are never typed; this much of one is held, and the
  // rest of a longer one is read to its end and dropped with it.
  static constexpr size_t kStringBound = 256;

 private:
  enum class State {
    kGround,
    kEscape,
    kCsi,
    kSs3,
    kLinuxFunction,
    kUtf8,
    kStringOrAlt,
    kString,
    kStringEscape
  };

  void FeedGround(uint8_t byte);
  void FeedEscape(uint8_t byte);
  void FeedSequence(uint8_t byte);
  void FeedLinuxFunction(uint8_t byte);
  void FeedUtf8(uint8_t byte);
  void FeedStringOrAlt(uint8_t byte);
  void FeedString(uint8_t byte);
  void FeedStringEscape(uint8_t byte);
  void StartString(uint8_t introducer);
  void FinishString();
  void Answer(TerminalReply reply);
  void StartUtf8(uint8_t lead);
  void FinishSequence(uint8_t final);
  void Emit(uint16_t keystroke) { keys_.push_back(keystroke); }
  void Enter(State state);

  State state_ = State::kGround;
  Millis lastByte_{0};
  // Parameter bytes of the sequence being read; a longer one is read to its end and dropped.
  std::array<uint8_t, 16> params_{};
  unsigned paramCount_ = 0;
  bool discard_ = false;
  uint32_t codePoint_ = 0;
  unsigned utf8Needed_ = 0;
  unsigned utf8Length_ = 0;
  std::deque<uint16_t> keys_;
  // The letter after Esc that opens a control string or is Alt with it; the string held so far.
  uint8_t introducer_ = 0;
  std::string string_;
  std::deque<TerminalReply> replies_;
};

}  // namespace platform::terminal

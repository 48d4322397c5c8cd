#pragma once
// Turns the bytes a terminal sends into BIOS keystrokes (character low, scan code high). Pure:
// it is fed bytes with the time they came and asked to settle what is pending, so the wait for
// the rest of a sequence runs on the caller's clock.
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

namespace platform::terminal {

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
  // Forgets anything half-received (the terminal was handed to another program).
  void Reset();

 private:
  enum class State { kGround, kEscape, kCsi, kSs3, kLinuxFunction, kUtf8 };

  void FeedGround(uint8_t byte);
  void FeedEscape(uint8_t byte);
  void FeedSequence(uint8_t byte);
  void FeedLinuxFunction(uint8_t byte);
  void FeedUtf8(uint8_t byte);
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
};

}  // namespace platform::terminal

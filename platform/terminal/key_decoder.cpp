// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/key_decoder.h"

#include <utility>

#include "platform/base/ascii_case.h"
#include "platform/base/cp437.h"
#include "platform/scan_codes.h"
#include "platform/terminal/key_sequences.h"

namespace platform::terminal {
namespace {

using bios::AltKeystroke;
using bios::AsciiKeystroke;
using bios::FunctionKey;
using bios::kEsc;
using bios::Keystroke;
bool IsParameter(uint8_t byte) {
  return byte >= 0x30 && byte <= 0x3F;
}
bool IsIntermediate(uint8_t byte) {
  return byte >= 0x20 && byte <= 0x2F;
}
bool IsFinal(uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

constexpr uint8_t kBell = 0x07;
constexpr uint8_t kDeviceControl = 'P';
constexpr uint8_t kStartOfString = 'X';

// Esc with one of these opens a string at once: Alt with them has no keystroke anyway.
bool OpensString(uint8_t byte) {
  return byte == ']' || byte == '^' || byte == '_';
}

// Continuation bytes after a UTF-8 lead byte; 0 for a byte that cannot lead.
unsigned ContinuationCount(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return 0;
}

}  // namespace

void KeyDecoder::Feed(uint8_t byte, Millis now) {
  Settle(now);
  lastByte_ = now;
  switch (state_) {
    case State::kGround:
      return FeedGround(byte);
    case State::kEscape:
      return FeedEscape(byte);
    case State::kCsi:
    case State::kSs3:
      return FeedSequence(byte);
    case State::kLinuxFunction:
      return FeedLinuxFunction(byte);
    case State::kUtf8:
      return FeedUtf8(byte);
    case State::kStringOrAlt:
      return FeedStringOrAlt(byte);
    case State::kString:
      return FeedString(byte);
    case State::kStringEscape:
      return FeedStringEscape(byte);
  }
}

void KeyDecoder::Settle(Millis now) {
  if (state_ == State::kGround || now - lastByte_ < kSequenceTimeout) return;
  // Only a lone Esc and Alt with the letter O (whose bytes open the SS3 form) are keys; any
  // other unfinished sequence is dropped whole.
  if (state_ == State::kEscape) Emit(AsciiKeystroke(kEsc));
  if (state_ == State::kSs3 && paramCount_ == 0 && !discard_) Emit(AltKeystroke('O'));
  if (state_ == State::kStringOrAlt) Emit(AltKeystroke(introducer_));
  state_ = State::kGround;
}

std::optional<KeyDecoder::Millis> KeyDecoder::Deadline() const {
  if (state_ == State::kGround) return std::nullopt;
  return lastByte_ + kSequenceTimeout;
}

std::optional<TerminalReply> KeyDecoder::TakeReply() {
  if (replies_.empty()) return std::nullopt;
  TerminalReply reply = std::move(replies_.front());
  replies_.pop_front();
  return reply;
}

std::optional<uint16_t> KeyDecoder::Take() {
  if (keys_.empty()) return std::nullopt;
  const uint16_t keystroke = keys_.front();
  keys_.pop_front();
  return keystroke;
}

void KeyDecoder::Reset() {
  state_ = State::kGround;
  keys_.clear();
  replies_.clear();
}

void KeyDecoder::Enter(State state) {
  state_ = state;
  paramCount_ = 0;
  discard_ = false;
}

void KeyDecoder::FeedGround(uint8_t byte) {
  if (byte == kEsc) return Enter(State::kEscape);
  if (byte < 0x80) return Emit(AsciiKeystroke(byte));
  StartUtf8(byte);
}

void KeyDecoder::FeedEscape(uint8_t byte) {
  if (byte == '[') return Enter(State::kCsi);
  if (byte == 'O') return Enter(State::kSs3);
  if (OpensString(byte)) return StartString(byte);
  if (byte == kDeviceControl || byte == kStartOfString) {
    introducer_ = byte;
    return Enter(State::kStringOrAlt);
  }
  state_ = State::kGround;
  if (byte == kEsc) {
    // Two presses of Esc in quick succession: the first is a key, the second may start anything.
    Emit(AsciiKeystroke(kEsc));
    return Enter(State::kEscape);
  }
  if (IsAsciiLetter(byte)) return Emit(AltKeystroke(byte));
  // Alt with anything but a letter has no keystroke here: dropped.
}

void KeyDecoder::FeedSequence(uint8_t byte) {
  if (state_ == State::kCsi && paramCount_ == 0 && !discard_ && byte == '[')
    return Enter(State::kLinuxFunction);
  if (IsParameter(byte)) {
    if (paramCount_ == params_.size())
      discard_ = true;
    else
      params_[paramCount_++] = byte;
    return;
  }
  if (IsIntermediate(byte)) {
    discard_ = true;
    return;
  }
  state_ = State::kGround;
  if (IsFinal(byte)) return FinishSequence(byte);
  // A control byte breaks the sequence off; the byte itself is a key (or a new Esc).
  FeedGround(byte);
}

void KeyDecoder::FinishSequence(uint8_t final) {
  // xterm's attributes run past the parameters held: the answer counts, not its list.
  if (final == 'c' && paramCount_ > 0 && params_[0] == '?')
    return Answer({TerminalReply::Kind::kPrimaryAttributes,
                   std::string(params_.begin() + 1, params_.begin() + paramCount_)});
  if (discard_) return;
  const std::optional<uint16_t> keystroke =
      SequenceKeystroke(final, std::span<const uint8_t>(params_.data(), paramCount_));
  if (keystroke) Emit(*keystroke);
}

// Alt-P and Alt-X are keys the programs use: only a byte that can begin a string's parameters,
// coming before the pause, proves a DCS or SOS string; anything else leaves the key and is read
// as itself.
void KeyDecoder::FeedStringOrAlt(uint8_t byte) {
  if (IsParameter(byte) || IsIntermediate(byte)) {
    StartString(introducer_);
    return FeedString(byte);
  }
  state_ = State::kGround;
  Emit(AltKeystroke(introducer_));
  FeedGround(byte);
}

void KeyDecoder::StartString(uint8_t introducer) {
  introducer_ = introducer;
  string_.clear();
  discard_ = false;
  state_ = State::kString;
}

void KeyDecoder::FeedString(uint8_t byte) {
  if (byte == kBell) return FinishString();
  if (byte == kEsc) {
    state_ = State::kStringEscape;
    return;
  }
  if (string_.size() == kStringBound) discard_ = true;
  if (!discard_) string_ += static_cast<char>(byte);
}

// Esc \ is the string terminator; Esc with anything else cuts the string off and begins a
// sequence of its own.
void KeyDecoder::FeedStringEscape(uint8_t byte) {
  if (byte == '\\') return FinishString();
  state_ = State::kEscape;
  FeedEscape(byte);
}

void KeyDecoder::FinishString() {
  state_ = State::kGround;
  if (introducer_ == kDeviceControl && !discard_)
    Answer({TerminalReply::Kind::kDeviceControl, std::move(string_)});
  string_.clear();
}

// Only answers to the display's few queries are awaited; a terminal sending more is not heeded.
void KeyDecoder::Answer(TerminalReply reply) {
  constexpr size_t kRepliesKept = 4;
  if (replies_.size() < kRepliesKept) replies_.push_back(std::move(reply));
}

void KeyDecoder::FeedLinuxFunction(uint8_t byte) {
  state_ = State::kGround;
  if (byte >= 'A' && byte <= 'E') return Emit(FunctionKey(byte - 'A' + 1u));
  if (byte < 0x20) FeedGround(byte);
}

void KeyDecoder::StartUtf8(uint8_t lead) {
  utf8Needed_ = ContinuationCount(lead);
  if (utf8Needed_ == 0) return;  // not a lead byte: dropped
  utf8Length_ = utf8Needed_ + 1;
  codePoint_ = lead & (0x7Fu >> utf8Length_);
  state_ = State::kUtf8;
}

void KeyDecoder::FeedUtf8(uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    state_ = State::kGround;
    return FeedGround(byte);
  }
  codePoint_ = codePoint_ << 6 | (byte & 0x3Fu);
  if (--utf8Needed_ > 0) return;
  state_ = State::kGround;
  const bool overlong =
      (utf8Length_ == 3 && codePoint_ < 0x800) || (utf8Length_ == 4 && codePoint_ < 0x10000);
  if (overlong) return;
  if (const std::optional<uint8_t> code = Cp437FromUnicode(codePoint_)) Emit(Keystroke(*code, 0));
}

}  // namespace platform::terminal

// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/terminal_device.h"

#include <unistd.h>

#include <csignal>

#include "platform/bios.h"
#include "platform/scan_codes.h"
#include "platform/terminal/frame_capture.h"
#include "platform/terminal/terminal_identity.h"
#include "platform/terminal/terminal_signals.h"

namespace platform::terminal {

// Runs a program's screen and keyboard on a terminal, from claiming it to handing it back. Once
// Take has claimed the terminal, open_ says that Close has something to undo and held_ that the
// terminal is with the program rather than a child; Suspend and Resume change held_ and leave
// open_ alone. Typed bytes go through ReadInput into decoder_ and leave it as keystrokes in
// TakeDecodedKey, while Paint captures a frame and writes what encoder_ makes of it. When
// something else has changed the screen, encoder_ is invalidated so that the next frame does not
// build on a lost picture.
TerminalDevice::TerminalDevice(int inputFd, int outputFd, TerminalOptions options)
    : io_(inputFd, outputFd), options_(options), encoder_(options.colours) {}

TerminalDevice::~TerminalDevice() {
  Close();
}

std::unique_ptr<TerminalDevice> TerminalDevice::Open(int inputFd, int outputFd,
                                                     TerminalOptions options, std::string& error) {
  std::unique_ptr<TerminalDevice> device(new TerminalDevice(inputFd, outputFd, options));
  // A failed Take leaves open_ false, so the destructor's Close does nothing when the device is
  // dropped here.
  if (!device->Take(error)) return nullptr;
  return device;
}

bool TerminalDevice::Take(std::string& error) {
  const std::optional<TerminalSize> size = io_.Size();
  if (!io_.ReadNormalModes() || !size) {
    error = "standard input and output must be a terminal";
    return false;
  }
  size_ = *size;
  rows_ = ScreenRowsFor(size_);
  raw_ = io_.RawModes();
  // Comes before the first change to the terminal, so a failure here can return with nothing to
  // restore.
  if (!InstallTerminalSignals(io_.InputFd(), io_.OutputFd(), io_.NormalModes(), raw_,
                              options_.onLentScreen)) {
    error = "cannot watch the terminal's signals";
    return false;
  }
  open_ = true;
  TakeTerminal(options_.onLentScreen ? kTakeModes : kTakeScreen);
  if (options_.askIdentity) LearnColoursFromIdentity();
  if (Fits(size_, MinimumRows(rows_)) || WaitUntilLargeEnough()) return true;
  // The program has drawn nothing yet, so Close must not print its screen.
  options_.carryLastScreen = false;
  Close();
  error = "the terminal is smaller than " + std::to_string(kColumns) + " x " +
          std::to_string(MinimumRows(rows_)) + "; gave up";
  return false;
}

void TerminalDevice::TakeTerminal(std::string_view bytes) {
  {
    // The modes and the recorded holder change inside one SignalBlock, here and in
    // GiveTerminalBack, so that the two stay in step.
    SignalBlock block;
    io_.SetModes(raw_);
    io_.Write(bytes);
    SetTerminalHolder(TerminalHolder::kProgram);
  }
  held_ = true;
  encoder_.Invalidate();
  requestShown_ = false;
  // This also empties the queues: keys decoded before a child ran are not delivered after it.
  decoder_.Reset();
}

void TerminalDevice::GiveTerminalBack(std::string_view bytes, TerminalHolder next) {
  SignalBlock block;
  io_.Write(bytes);
  io_.SetModes(io_.NormalModes());
  SetTerminalHolder(next);
  held_ = false;
}

// The answers are awaited only briefly, for a terminal that answers nothing; keys typed
// meanwhile stay queued, and an answer coming later is read and dropped by the decoder.
void TerminalDevice::LearnColoursFromIdentity() {
  constexpr KeyDecoder::Millis kLongestWait{100};
  io_.Write(kIdentityQuery);
  const KeyDecoder::Millis end = Now() + kLongestWait;
  bool draws256 = false;
  bool answered = false;
  for (KeyDecoder::Millis now = Now(); !answered && now < end; now = Now()) {
    // Each round waits only for what is left of the 100 ms, so a stream of typed keys cannot
    // prolong the wait.
    const TerminalIo::Wait wait = io_.WaitForInput(static_cast<int>((end - now).count()));
    if (wait == TerminalIo::Wait::kEvent) {
      TakeTerminalEvents();
      UpdateSize();
    } else if (wait != TerminalIo::Wait::kInput || !ReadInput()) {
      break;
    }
    while (const std::optional<TerminalReply> reply = decoder_.TakeReply()) {
      answered = answered || reply->kind == TerminalReply::Kind::kPrimaryAttributes;
      // Because answered is updated first, the attributes reply is never itself tested as an
      // identity; only replies ahead of it count.
      draws256 = draws256 || (!answered && IdentityDraws256(reply->text));
    }
  }
  if (draws256) UseColours(ColourMode::kPalette256);
}

void TerminalDevice::UseColours(ColourMode mode) {
  // Close passes this mode to CarriedLines, so it must change together with the encoder.
  options_.colours = mode;
  encoder_ = FrameEncoder(mode);
}

// At start nothing of the program has run yet: the user may wait for a larger terminal or
// give up with Esc or Q. A 24-row terminal is taken on trust that the program names a row to
// leave out; one that does not is asked for the 25th row at its first frame.
bool TerminalDevice::WaitUntilLargeEnough() {
  ShowEnlargeRequest(true);
  while (!Fits(size_, MinimumRows(rows_))) {
    switch (io_.WaitForInput(MillisUntilSettle())) {
      case TerminalIo::Wait::kEvent:
        TakeTerminalEvents();
        UpdateSize();
        if (!Fits(size_, MinimumRows(rows_))) ShowEnlargeRequest(true);
        break;
      case TerminalIo::Wait::kInput:
        if (!ReadInput()) return false;
        break;
      case TerminalIo::Wait::kTimeout:
        // A lone Esc becomes a keystroke only here, once its pause is over; without this step it
        // could not end the wait.
        decoder_.Settle(Now());
        break;
      case TerminalIo::Wait::kHangup:
        return false;
    }
    while (const std::optional<uint16_t> keystroke = decoder_.Take())
      if (bios::IsEscOrQ(*keystroke)) return false;
  }
  return true;
}

void TerminalDevice::UpdateSize() {
  const std::optional<TerminalSize> size = io_.Size();
  // If the size cannot be read, the last known one stays in force.
  if (size && *size != size_) {
    size_ = *size;
    encoder_.Invalidate();
    requestShown_ = false;
  }
}

void TerminalDevice::HandleEvents() {
  const TerminalEvents events = TakeTerminalEvents();
  // The events are consumed even while a child has the terminal; Resume reads the size again and
  // repaints, so nothing is lost.
  if (!held_) return;
  if (events.continued) {
    encoder_.Invalidate();
    requestShown_ = false;
  }
  UpdateSize();
  if (events.resized || events.continued) Paint();
}

void TerminalDevice::Present() {
  if (held_) Paint();
}

uint8_t TerminalDevice::ShownRows() const {
  // A row to leave out counts only when it lies on the screen: with 25 rows, 0 to 24.
  return terminal::ShownRows(size_, rows_, bios::RowLeftOutAt24() < rows_);
}

void TerminalDevice::Paint() {
  const uint8_t shownRows = ShownRows();
  if (!Fits(size_, shownRows)) {
    // Later calls leave the request standing instead of clearing and rewriting it for each frame.
    if (!requestShown_) ShowEnlargeRequest(false);
    return;
  }
  if (requestShown_) {
    encoder_.Invalidate();
    requestShown_ = false;
  }
  // CaptureFrame uses these substitutes, and Close uses them again for the carried lines.
  glyphs_.Refresh(bios::LoadedGlyph);
  CaptureFrame(rows_, shownRows < rows_ ? bios::RowLeftOutAt24() : bios::kNoRowLeftOut, glyphs_,
               *frame_);
  std::string bytes;
  encoder_.Encode(*frame_, size_, bytes);
  io_.Write(bytes);
}

void TerminalDevice::ShowEnlargeRequest(bool atStart) {
  const std::string how = EnlargeHow(size_, rows_);
  // Resets the attributes, hides the cursor, clears the screen and goes to the top left.
  io_.Write("\x1b[0m\x1b[?25l\x1b[2J\x1b[H" + EnlargeRequest(size_, rows_, atStart) +
            (how.empty() ? "" : "\r\n" + how));
  encoder_.Invalidate();
  requestShown_ = true;
}

bool TerminalDevice::NextKeystroke(uint16_t& keystroke, bool wait) {
  for (;;) {
    if (TakeDecodedKey(keystroke)) return true;
    // Without wait this only polls, and false is returned only in that case; an Esc younger than
    // the pause stays pending for a later call.
    switch (io_.WaitForInput(wait ? MillisUntilSettle() : 0)) {
      case TerminalIo::Wait::kEvent:
        HandleEvents();
        break;
      case TerminalIo::Wait::kInput:
        if (!ReadInput()) HangUp();
        break;
      case TerminalIo::Wait::kTimeout:
        decoder_.Settle(Now());
        if (TakeDecodedKey(keystroke)) return true;
        if (!wait) return false;
        break;
      case TerminalIo::Wait::kHangup:
        HangUp();
    }
  }
}

// While the terminal is too small the user cannot see the screen: what they type is dropped.
bool TerminalDevice::TakeDecodedKey(uint16_t& keystroke) {
  while (const std::optional<uint16_t> decoded = decoder_.Take()) {
    if (!Fits(size_, ShownRows())) continue;
    keystroke = *decoded;
    return true;
  }
  return false;
}

bool TerminalDevice::ReadInput() {
  std::string bytes;
  if (!io_.ReadAvailable(bytes)) return false;
  // All bytes of one read share one time, so the pause cannot split them: Esc [ A read together is
  // the Up key, not a lone Esc.
  const KeyDecoder::Millis now = Now();
  for (char byte : bytes) decoder_.Feed(static_cast<uint8_t>(byte), now);
  return true;
}

int TerminalDevice::MillisUntilSettle() const {
  const std::optional<KeyDecoder::Millis> deadline = decoder_.Deadline();
  // No deadline is -1, distinct from 0 for one already past. An Esc fed at 1000 ms is due at 1050,
  // so at 1030 this gives 20.
  if (!deadline) return -1;
  const auto left = (*deadline - Now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

// The terminal is gone: the program ends as a hung-up program does.
void TerminalDevice::HangUp() {
  // The terminal is restored first, since raise is expected not to return. SIGHUP then needs its
  // default action and must be unblocked, or it would be caught or stay pending; _exit with 129
  // covers a return from raise.
  Close();
  signal(SIGHUP, SIG_DFL);
  sigset_t hangUp;
  sigemptyset(&hangUp);
  sigaddset(&hangUp, SIGHUP);
  sigprocmask(SIG_UNBLOCK, &hangUp, nullptr);
  raise(SIGHUP);
  _exit(128 + SIGHUP);
}

bool TerminalDevice::Suspend() {
  if (!held_) return false;
  GiveTerminalBack(kKeepScreenCleared, TerminalHolder::kChild);
  return true;
}

void TerminalDevice::Resume() {
  // Does nothing after Close or without a Suspend before it.
  if (!open_ || held_) return;
  TakeTerminal(kTakeScreenAgain);
  UpdateSize();
  Paint();
}

void TerminalDevice::Close() {
  // Makes a second call harmless, as when the destructor follows an explicit Close.
  if (!open_) return;
  if (held_)
    GiveTerminalBack(options_.onLentScreen ? kKeepScreenCleared : kLeaveScreen,
                     TerminalHolder::kNone);
  RemoveTerminalSignals();
  open_ = false;
  // Written after the terminal is given back, so that the lines land on the screen that remains.
  if (options_.carryLastScreen)
    io_.Write(CarriedLines(bios::VideoMemory(), bios::CursorRow(), glyphs_, options_.colours,
                           bios::Blinking()));
}

KeyDecoder::Millis TerminalDevice::Now() {
  // The steady clock does not jump when the system time is set, which the pauses measured with it
  // rely on.
  return std::chrono::duration_cast<KeyDecoder::Millis>(
      std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace platform::terminal

// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/terminal_device.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>

#include "platform/bios.h"
#include "platform/terminal/terminal_signals.h"
#include "pty.h"

namespace {

using platform::terminal::kGiveModesBack;
using platform::terminal::kKeepScreenCleared;
using platform::terminal::kLeaveScreen;
using platform::terminal::kTakeModes;
using platform::terminal::kTakeScreen;
using platform::terminal::kTakeScreenAgain;
using platform::terminal::TerminalDevice;
using terminal_testing::Pty;

// Runs a TerminalDevice on the slave of a real pseudo-terminal and checks the bytes that reach the
// master, the keys it decodes and the modes it leaves behind. A drawing test opens the device,
// installs it, writes cells into video memory, calls Present and drains the master; Drain empties
// it, so an expectation covers just what was sent since the last one. A new size takes effect
// through Resize, then SIGWINCH, then a NextKeystroke call. Tests in which a signal or hang-up
// ends the program fork a child, so that the test process itself lives on.
std::unique_ptr<TerminalDevice> OpenOn(const Pty& pty, bool carry = false) {
  std::string error;
  auto device = TerminalDevice::Open(pty.slave(), pty.slave(), {{}, carry}, error);
  EXPECT_TRUE(device) << error;
  return device;
}

// Returns after two seconds even if nothing came. The slave must be in byte-wise mode by then,
// since in line mode it does not count as readable before a line end.
void WaitForTypedBytes(const Pty& pty) {
  pollfd fd{pty.slave(), POLLIN, 0};
  poll(&fd, 1, 2000);
}

// A cell is two bytes, the character and then its attribute, so a row takes 160 bytes and row 3
// starts at offset 480. Attributes are left as they are, and nothing checks that the text stays on
// the page.
void WriteText(unsigned column, unsigned row, const std::string& text) {
  for (unsigned i = 0; i < text.size(); ++i)
    bios::VideoMemory()[row * 160 + (column + i) * 2] = static_cast<uint8_t>(text[i]);
}

// Text in every cell, so that a full paint is told from a partial one by its size.
void FillPage() {
  for (unsigned row = 0; row < 25; ++row)
    WriteText(0, row, std::string(80, static_cast<char>('a' + row % 26)));
}

// Searching backwards from position 0 can match at the start only, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}
// The length is compared first because the unsigned subtraction would wrap for a suffix longer
// than the string.
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

struct SizeCase {
  uint16_t columns, rows;
  uint8_t screenRows;
};

TEST(TerminalDevice, TakesTheAlternateScreenWithRowsFromTheTerminalSize) {
  // The height is rounded down to 25, 43 or 50 rows: 42 gives 25, 49 gives 43 and 60 gives 50. A
  // terminal that reports 0 x 0 is taken as 25 rows.
  for (SizeCase c : {SizeCase{80, 25, 25},
                     {100, 42, 25},
                     {80, 43, 43},
                     {120, 49, 43},
                     {80, 50, 50},
                     {200, 60, 50},
                     {0, 0, 25}}) {
    Pty pty(c.columns, c.rows);
    auto device = OpenOn(pty);
    EXPECT_EQ(device->Rows(), c.screenRows) << c.columns << "x" << c.rows;
    EXPECT_EQ(pty.Drain(), kTakeScreen);
    device->Close();
    EXPECT_EQ(pty.Drain(), kLeaveScreen);
  }
}

TEST(TerminalDevice, SendsOnlyTheChangedCellAfterTheFirstFrame) {
  Pty pty(80, 25);
  auto device = OpenOn(pty);
  // The device is handed over as a plain pointer and stays owned by the unique_ptr, so
  // CloseDisplay is called while it still exists.
  platform::InstallDevice(device.get());
  FillPage();
  device->Present();
  // The page has 80 x 25 = 2000 characters, and a full paint adds control sequences to them.
  EXPECT_GT(pty.Drain().size(), 2000u);
  WriteText(0, 0, "X");
  device->Present();
  // No move comes before the X. Writing it shifts the terminal's cursor one column right, so the
  // cursor is then put back to row 1, column 1.
  EXPECT_EQ(pty.Drain(), "X\x1b[1;1H");
  platform::CloseDisplay();
}

TEST(TerminalDevice, AsksForALargerTerminalWhileTooSmallAndRedrawsOnceItIs) {
  Pty pty(80, 25);
  auto device = OpenOn(pty);
  platform::InstallDevice(device.get());
  FillPage();
  WriteText(0, 3, "kept");
  device->Present();
  pty.Drain();
  uint16_t key = 0;
  pty.Resize(70, 20);
  // The slave is not this process's controlling terminal, so the kernel sends no SIGWINCH on a
  // resize and the test has to raise it.
  raise(SIGWINCH);
  EXPECT_FALSE(device->NextKeystroke(key, false));
  EXPECT_TRUE(EndsWith(pty.Drain(),
                       "\x1b[2J\x1b[HPlease enlarge the terminal to 80 x 24 (now 70 x 20).\r\n"
                       "Drag the window larger, or start xterm with -geometry 80x25."));
  pty.Type("a");  // typed blind: dropped
  // Without this wait the next call could find no key merely because the byte had not arrived, and
  // would not show that it is dropped.
  WaitForTypedBytes(pty);
  EXPECT_FALSE(device->NextKeystroke(key, false));
  pty.Resize(80, 25);
  raise(SIGWINCH);
  EXPECT_FALSE(device->NextKeystroke(key, false));
  const std::string repaint = pty.Drain();
  EXPECT_GT(repaint.size(), 2000u);
  // This text was written before the terminal shrank and its first paint was drained, so finding
  // it here shows that the page outlived the request to enlarge.
  EXPECT_NE(repaint.find("kept"), std::string::npos);
  platform::CloseDisplay();
}

// Whether the page's row `row` (FillPage's letter, 80 times) is in `out`.
bool HasRow(const std::string& out, unsigned row) {
  // Matches only when the 80 letters came in one unbroken run, so a row painted in part does not
  // count.
  return out.find(std::string(80, static_cast<char>('a' + row))) != std::string::npos;
}

TEST(TerminalDevice, At24RowsLeavesOutTheRowTheProgramNamesAndOnlyWhileThere) {
  Pty pty(80, 24);
  auto device = OpenOn(pty);
  platform::InstallDevice(device.get());
  EXPECT_EQ(device->Rows(), 25);
  FillPage();
  device->Present();
  EXPECT_NE(pty.Drain().find("Please enlarge the terminal to 80 x 24 (now 80 x 24)."),
            std::string::npos);
  // Rows count from 0, so the row left out is the last but one: rows 22 and 24 are painted and 23
  // is not.
  bios::SetRowLeftOutAt24(23);
  EXPECT_EQ(bios::ShownRows(), 24);
  device->Present();
  std::string out = pty.Drain();
  EXPECT_TRUE(HasRow(out, 22) && !HasRow(out, 23) && HasRow(out, 24));
  EXPECT_EQ(out.find("enlarge"), std::string::npos);
  pty.Resize(80, 25);
  raise(SIGWINCH);
  uint16_t key = 0;
  EXPECT_FALSE(device->NextKeystroke(key, false));
  EXPECT_EQ(bios::ShownRows(), 25);
  EXPECT_TRUE(HasRow(pty.Drain(), 23));
  // The row is not named a second time: the choice made at the first 24-row size must still hold
  // after the terminal has been larger in between.
  pty.Resize(80, 24);
  raise(SIGWINCH);
  EXPECT_FALSE(device->NextKeystroke(key, false));
  out = pty.Drain();
  EXPECT_TRUE(HasRow(out, 24) && !HasRow(out, 23));
  platform::CloseDisplay();
}

struct IdentityCase {
  const char* answer;  // what the terminal has sent back by the time the display reads
  bool palette256;
};

// The answers arrive before the display reads; a key typed in among them stays a key.
TEST(TerminalDevice, AsksTheTerminalWhoItIsWhereNothingElseSettlesTheColours) {
  // Only the first case expects the larger palette; there the name comes before the reply that
  // ends in c. The second has the name after that reply, the third has another name and the fourth
  // has no reply. The x stands between, before, after or without replies and must come out as the
  // one key each time.
  const IdentityCase cases[] = {
      {"\x1bP>|XTerm(379)\x1b\\x\x1b[?64;1;2;6;22c", true},
      {"x\x1b[?1;2c\x1bP>|XTerm(379)\x1b\\", false},
      {"\x1bP>|tmux 3.3a\x1b\\\x1b[?1;2cx", false},
      {"x", false},
  };
  for (const IdentityCase& c : cases) {
    Pty pty(80, 25);
    // Must come before Type: in line mode the slave would hold the answer back until a line end
    // and echo it to the master, where it would mix with the device's output.
    pty.MakeRaw();
    pty.Type(c.answer);
    std::string error;
    auto device = TerminalDevice::Open(pty.slave(), pty.slave(), {.askIdentity = true}, error);
    ASSERT_TRUE(device) << error;
    platform::InstallDevice(device.get());
    bios::VideoMemory()[1] = 0x5E;  // yellow on magenta
    device->Present();
    const std::string out = pty.Drain();
    EXPECT_TRUE(StartsWith(out, std::string(kTakeScreen) + "\x1b[>0q\x1b[c")) << c.answer;
    // A 38;5;n sequence picks the foreground from the 256-colour palette, so entry 227 shows which
    // palette the yellow was drawn with.
    EXPECT_EQ(out.find("38;5;227") != std::string::npos, c.palette256) << c.answer;
    uint16_t key = 0;
    ASSERT_TRUE(device->NextKeystroke(key, false)) << c.answer;
    EXPECT_EQ(key, 0x2D78) << c.answer;
    EXPECT_FALSE(device->NextKeystroke(key, false)) << c.answer;
    platform::CloseDisplay();
  }
}

TEST(TerminalDevice, DecodesTypedKeys) {
  Pty pty(80, 25);
  auto device = OpenOn(pty);
  // Both keys arrive in one write and must be told apart. A keystroke has the scan code in its
  // high byte and the character in its low byte: Up has no character and gives 0x4800, x gives
  // 0x2D78.
  pty.Type("\x1b[Ax");
  uint16_t key = 0;
  ASSERT_TRUE(device->NextKeystroke(key, true));
  EXPECT_EQ(key, 0x4800);
  ASSERT_TRUE(device->NextKeystroke(key, true));
  EXPECT_EQ(key, 0x2D78);
}

TEST(TerminalDevice, GivesUpAtStartOnEscOrQWhileTooSmall) {
  for (const char* key : {"q", "Q", "\x1b"}) {
    Pty pty(70, 20);
    pty.MakeRaw();
    // Open itself waits while the terminal is too small and nothing else runs meanwhile, so the
    // key has to be there before the call.
    pty.Type(key);
    std::string error;
    EXPECT_FALSE(TerminalDevice::Open(pty.slave(), pty.slave(), {}, error));
    EXPECT_EQ(error, "the terminal is smaller than 80 x 24; gave up");
    const std::string out = pty.Drain();
    EXPECT_NE(out.find("Please enlarge the terminal to 80 x 24 (now 70 x 20); Esc or Q quits."),
              std::string::npos);
    // No device is returned that could be closed later, so Open has to leave the screen itself
    // before it fails.
    EXPECT_TRUE(EndsWith(out, kLeaveScreen));
  }
}

TEST(TerminalDevice, SuspendKeepsTheScreenClearedInTheNormalModesAndResumeRedraws) {
  Pty pty(80, 25);
  termios before{};
  // Read before the device opens, since opening changes the modes that are compared below.
  tcgetattr(pty.slave(), &before);
  auto device = OpenOn(pty);
  platform::InstallDevice(device.get());
  FillPage();
  device->Present();
  pty.Drain();
  EXPECT_TRUE(device->Suspend());
  EXPECT_EQ(pty.Drain(), kKeepScreenCleared);
  termios during{};
  tcgetattr(pty.slave(), &during);
  EXPECT_EQ(during.c_lflag, before.c_lflag);
  EXPECT_EQ(during.c_iflag, before.c_iflag);
  device->Resume();
  const std::string again = pty.Drain();
  EXPECT_TRUE(StartsWith(again, kTakeScreenAgain));
  // Mode 1049 switches between the normal and the alternate screen. The device never left the
  // alternate one, so it must not enter it again.
  EXPECT_EQ(again.find("\x1b[?1049"), std::string::npos);
  EXPECT_GT(again.size(), 2000u);
  platform::CloseDisplay();
}

TEST(TerminalDevice, AsksForAltAsAnEscPrefixWhileItHoldsTheTerminalAndGivesTheModesBack) {
  // Here s saves the two modes, h sets them and r brings the saved values back. Saving after
  // setting would make the restore bring back the device's own values.
  const std::string save = "\x1b[?1036;1039s", set = "\x1b[?1036;1039h";
  const std::string restore = "\x1b[?1036;1039r";
  for (const char* bytes : {kTakeScreen, kTakeModes, kTakeScreenAgain}) {
    const std::string take = bytes;
    EXPECT_LT(take.find(save), take.find(set)) << "the terminal's own settings saved first";
  }
  for (const char* bytes : {kLeaveScreen, kKeepScreenCleared, kGiveModesBack})
    EXPECT_NE(std::string(bytes).find(restore), std::string::npos);
}

TEST(TerminalDevice, OnALentScreenNeitherEntersNorLeavesItAndGivesItBackCleared) {
  Pty pty(80, 25);
  std::string error;
  auto device = TerminalDevice::Open(pty.slave(), pty.slave(), {{}, false, true}, error);
  ASSERT_TRUE(device) << error;
  platform::InstallDevice(device.get());
  device->Present();
  const std::string taken = pty.Drain();
  EXPECT_TRUE(StartsWith(taken, kTakeModes));
  EXPECT_EQ(taken.find("\x1b[?1049"), std::string::npos);
  platform::CloseDisplay();
  EXPECT_EQ(pty.Drain(), kKeepScreenCleared);
}

TEST(TerminalDevice, CloseCarriesTheLinesAboveTheCursorToTheNormalScreen) {
  Pty pty(80, 25);
  auto device = OpenOn(pty, true);
  platform::InstallDevice(device.get());
  WriteText(0, 0, "VANTOR v1.1");
  // With the cursor on row 1 only row 0 lies above it. That row is carried over without its
  // trailing blanks, and row 2 is not.
  bios::SetCursorPosition(0, 1);
  WriteText(0, 2, "below the cursor");
  device->Present();
  pty.Drain();
  platform::CloseDisplay();
  EXPECT_EQ(pty.Drain(), std::string(kLeaveScreen) + "VANTOR v1.1\r\n");
}

// Runs `body` in a child that holds the terminal; returns its wait status.
template <typename Body>
int InChild(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    // Several of the signals raised in these children dump core by default; a limit of zero keeps
    // core files out of the working directory.
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    body();
    // Ends the child without running exit handlers or flushing buffered output inherited from the
    // test process, which would otherwise appear twice.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(TerminalDevice, EndingSignalsRestoreTheTerminalThenEndTheProgramBySignal) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT}) {
    Pty pty(80, 25);
    termios before{};
    tcgetattr(pty.slave(), &before);
    const int status = InChild([&] {
      std::string error;
      auto device = TerminalDevice::Open(pty.slave(), pty.slave(), {}, error);
      raise(signal);
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal);
    // The parent keeps both sides open, so the child's output and the slave's modes can still be
    // read after it has died. Nothing was presented, so taking and leaving the screen is all there
    // is.
    EXPECT_EQ(pty.Drain(), std::string(kTakeScreen) + kLeaveScreen) << strsignal(signal);
    termios after{};
    tcgetattr(pty.slave(), &after);
    EXPECT_EQ(after.c_lflag, before.c_lflag) << strsignal(signal);
  }
}

TEST(TerminalDevice, AnEndingSignalGivesBackWhatTheProgramTookOnALentScreenOrWithAChild) {
  struct Case {
    const char* name;
    bool onLentScreen;
    bool childRunning;
    std::string bytes;
  };
  const Case cases[] = {
      {"a program on a lent screen leaves it to its starter", true, false,
       std::string(kTakeModes) + kGiveModesBack},
      {"a starter whose child has the kept screen leaves it", false, true,
       std::string(kTakeScreen) + kKeepScreenCleared + kLeaveScreen},
  };
  for (const Case& c : cases) {
    Pty pty(80, 25);
    const int status = InChild([&] {
      std::string error;
      auto device =
          TerminalDevice::Open(pty.slave(), pty.slave(), {{}, false, c.onLentScreen}, error);
      // Suspend has sent kKeepScreenCleared by the time the signal comes, so the signal adds
      // kLeaveScreen alone.
      if (c.childRunning) device->Suspend();
      raise(SIGTERM);
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << c.name;
    EXPECT_EQ(pty.Drain(), c.bytes) << c.name;
  }
}

TEST(TerminalDevice, ASignalIgnoredAtStartStaysIgnored) {
  Pty pty(80, 25);
  const int status = InChild([&] {
    // Set before Open, as a program started with the signal ignored would find it. If the device
    // installed its handler all the same, raise would end the child and the exit status would not
    // be 0.
    signal(SIGTERM, SIG_IGN);
    std::string error;
    auto device = TerminalDevice::Open(pty.slave(), pty.slave(), {}, error);
    raise(SIGTERM);
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(TerminalDevice, AHungUpTerminalEndsTheProgramAsAHangUpDoes) {
  Pty pty(80, 25);
  const pid_t child = fork();
  if (child == 0) {
    // After the fork both processes hold the master, and the slave hangs up only when the last
    // copy is closed.
    pty.CloseMaster();
    std::string error;
    auto device = TerminalDevice::Open(pty.slave(), pty.slave(), {}, error);
    uint16_t key = 0;
    while (device->NextKeystroke(key, true)) {
    }
    _exit(0);
  }
  pty.Drain();
  pty.CloseMaster();
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP);
}

TEST(TerminalDevice, StopGivesTheTerminalBackAndTakesItAgainWithAFullRedraw) {
  Pty pty(80, 25);
  const int status = InChild([&] {
    // Only a session leader without a terminal can take one as its controlling terminal, so setsid
    // has to come first.
    setsid();
    pty.BecomeControllingTerminal();
    std::string error;
    auto device = TerminalDevice::Open(pty.slave(), pty.slave(), {}, error);
    platform::InstallDevice(device.get());
    FillPage();
    device->Present();
    // A process group without a parent in the session is not stopped; it goes on at once.
    raise(SIGTSTP);
    uint16_t key = 0;
    device->NextKeystroke(key, false);
    platform::CloseDisplay();
  });
  EXPECT_TRUE(WIFEXITED(status));
  const std::string out = pty.Drain();
  const size_t firstLeave = out.find(kLeaveScreen);
  ASSERT_NE(firstLeave, std::string::npos);
  // Searching from the first leave onwards skips the take sent when the device opened. More than
  // 2000 bytes after the second take mean a full page.
  const size_t takenAgain = out.find(kTakeScreen, firstLeave);
  ASSERT_NE(takenAgain, std::string::npos);
  EXPECT_GT(out.size() - takenAgain, 2000u);
  EXPECT_TRUE(EndsWith(out, kLeaveScreen));
}

}  // namespace

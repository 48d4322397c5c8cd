// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/machine/device.h"

#include "platform/machine/heap.h"
#include "platform/machine/machine_state.h"

namespace platform {
namespace {

// Stands in until a program opens a display: nothing is shown and no key ever comes (a waiting
// read then gets Esc from the BIOS, so that no loop hangs without a keyboard).
class NullDevice final : public Device {
 public:
  uint8_t Rows() const override { return 25; }
  void Present() override {}
  bool NextKeystroke(uint16_t&, bool) override { return false; }
  bool Suspend() override { return false; }
  void Resume() override {}
  void Close() override {}
};

NullDevice nullDevice;
Device* currentDevice = &nullDevice;

uint8_t SupportedRows(uint8_t rows) {
  return (rows == 25 || rows == 43 || rows == 50) ? rows : 25;
}

// The state of a machine just switched on: a blank page, the whole screen as the window.
void StartMachine(detail::MachineState& m, uint8_t rows) {
  using namespace detail;
  m = MachineState{};
  m.rows = SupportedRows(rows);
  for (unsigned i = 0; i < m.rows * kRowBytes; i += 2) {
    m.video[i] = ' ';
    m.video[i + 1] = kBlankAttribute;
  }
  m.windMax = static_cast<uint16_t>(((m.rows - 1) << 8) | (kColumns - 1));
}

}  // namespace

namespace detail {

MachineState& Machine() {
  static MachineState& machine = []() -> MachineState& {
    static MachineState state;
    StartMachine(state, 25);
    return state;
  }();
  return machine;
}

int CellOffset(unsigned column, unsigned row) {
  if (column >= kColumns || row >= Machine().rows) return -1;
  return static_cast<int>(row * kRowBytes + column * 2);
}

}  // namespace detail

void ResetMachine(uint8_t rows) {
  StartMachine(detail::Machine(), rows);
  dos::ResetHeap();
}

void InstallDevice(Device* device) {
  currentDevice = device != nullptr ? device : &nullDevice;
  ResetMachine(currentDevice->Rows());
}

Device& CurrentDevice() {
  return *currentDevice;
}

void CloseDisplay() {
  Device* closing = currentDevice;
  currentDevice = &nullDevice;
  closing->Close();
}

}  // namespace platform

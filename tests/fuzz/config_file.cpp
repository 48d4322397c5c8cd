// SPDX-License-Identifier: GPL-2.0-or-later
// VANTOR.CFG of any size and content: after LoadConfig and SaveConfig the file is exactly the
// record it held (with any longer tail untouched), or, when it was too short, the defaults.
#include "state/config_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "state/config_record.h"
#include "state/front_end_state.h"
#include "tests/fuzz/scratch_files.h"

namespace {

using fuzz::Bytes;

void EnterGameDirectory() {
  if (fuzz::EnterScratchDirectory("vantor-fuzz-config")) ResetFrontEndState();
}

Bytes DefaultBytes() {
  ConfigRecord defaults;
  ConfigDefaults(defaults);
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(defaults, bytes);
  return Bytes(bytes, bytes + kConfigRecordSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterGameDirectory();
  const Bytes original(data, data + size);
  fuzz::WriteBytes("VANTOR.CFG", original);
  LoadConfig(false);
  if (!SaveConfig()) std::abort();
  const Bytes expected = size < kConfigRecordSize ? DefaultBytes() : original;
  if (fuzz::ReadBytes("VANTOR.CFG") != expected) std::abort();
  return 0;
}

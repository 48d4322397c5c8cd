// SPDX-License-Identifier: GPL-2.0-or-later
// Any 139 bytes decode to a record that encodes back to the same bytes, and the phone number
// never reads past its 15 positions whatever its stored length says.
#include "state/config_record.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kConfigRecordSize) return 0;
  uint8_t stored[kConfigRecordSize];
  std::memcpy(stored, data, kConfigRecordSize);

  ConfigRecord record;
  DecodeConfigRecord(stored, record);
  uint8_t encoded[kConfigRecordSize];
  EncodeConfigRecord(record, encoded);
  if (std::memcmp(stored, encoded, kConfigRecordSize) != 0) std::abort();

  for (NetEntry& entry : record.NetEntries) {
    const Text number = PhoneNumberText(entry);
    if (number.size() > 15) std::abort();
    SetPhoneNumber(entry, number);
    if (!(PhoneNumberText(entry) == number)) std::abort();
  }
  return 0;
}

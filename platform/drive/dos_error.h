#pragma once
// The DOS error variable that directory searches and Exec leave.
#include <cstdint>

namespace platform::drive {

void SetDosError(uint16_t code);

}  // namespace platform::drive

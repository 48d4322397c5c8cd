// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The version the programs tell on their command line, as the front-end's closing line shows it.

namespace platform {

inline constexpr char kVersion[] = "VANTOR v1.1";

}  // namespace platform

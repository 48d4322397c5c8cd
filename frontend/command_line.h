// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The two words a Linux user tries first on any program. Every other command line is ignored:
// the front-end takes nothing from it.
#include <optional>
#include <string>

#include "platform/base/text.h"

// The text to print instead of running, when the first word is --help or --version.
std::optional<std::string> CommandLineAnswer(const Text& firstWord);

// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The stub's whole logic as plain functions: the names of its stored list and its own
// arguments, made into the command tail for the interpreter. Free of library calls, for the
// stub's freestanding build.
#include <cstdint>

#include "platform/base/text.h"

// The tail for the interpreter: "/C Doom_O -file " + the stored list, trimmed, + " " + the
// stub's arguments, its first 255 characters; "/C Doom_O " + the arguments when every cell is
// blank.
Text StubCommandTail(const uint8_t* storedField, const Text& programTail);

// The field's text (its length byte, at most 117, then the characters) without the spaces at
// its ends; the runs of spaces between the names stay.
Text StubListOf(const uint8_t* storedField);
// The words of the tail (split the DOS way), each followed by one space, trimmed at both ends.
Text StubArgsOf(const Text& programTail);

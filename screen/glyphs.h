// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Code-page 437 glyphs that more than one screen draws, so that the screens look alike.
#include <cstdint>

#include "platform/base/text.h"

inline constexpr uint8_t kHorizontalBar = 196;
inline constexpr uint8_t kCheckMark = 251;

// The current PWAD slot and the current network entry carry the same marker, in the same column
// of their panels; a marker that moves on leaves blanks behind.
inline constexpr uint8_t kRowMarkerColumn = 2;
inline constexpr Text kRowMarker = Text::Char(kHorizontalBar) + ">";
inline constexpr Text kNoRowMarker = Text::Repeat(' ', kRowMarker.size());

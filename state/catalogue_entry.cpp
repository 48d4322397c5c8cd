// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/catalogue_entry.h"

#include "platform/base/text_string.h"

// Stores a Text as string bytes and rebuilds a Text at each read.
CatalogueName::CatalogueName(const Text& text) : bytes_(ToString(text)) {}

CatalogueName::operator Text() const {
  return ToText(bytes_);
}

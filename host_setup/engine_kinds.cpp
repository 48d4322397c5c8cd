// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/engine_kinds.h"

namespace host_setup {

// The whole name must match in exact letter case. The pointer leads into the constant table, so
// nobody frees it.
const EngineKind* KindNamed(std::string_view fileName) {
  for (const EngineKind& kind : kEngineKinds)
    if (kind.name == fileName) return &kind;
  return nullptr;
}

}  // namespace host_setup

/*
 * Searches the engine table by file name and gives null when none matches.
 */
#include "engine/engine_kinds.h"

namespace engine {

const EngineKind* KindNamed(std::string_view fileName) {
  for (const EngineKind& kind : kEngineKinds)
    if (kind.name == fileName) return &kind;
  return nullptr;
}

}  // namespace engine

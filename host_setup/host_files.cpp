// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/host_files.h"

#include <fstream>
#include <iterator>

#include "platform/host/name_steps.h"
#include "platform/host/new_names.h"

namespace host_setup {
namespace {

namespace fs = std::filesystem;
namespace host = platform::host;

// Replacement takes two steps: the new content or link is first completed under a separate part
// name, then RenameInPlace moves it over the real one. Either step reports its failure as text
// built by Failure, and an empty optional means success. File names in that text pass through
// Shown, which lets ValidSequence judge whatever is not ASCII.
constexpr unsigned kProgramMode = 0755;

std::string Failure(const std::string& what, const fs::path& file, const std::error_code& error) {
  return what + " " + Shown(file.filename().string()) + ": " + error.message();
}

std::optional<std::string> RenameInPlace(const std::string& part, const fs::path& file,
                                         const std::string& what) {
  std::error_code error = host::RenameOver(part, file.string());
  if (!error) return std::nullopt;
  // A failed rename must not leave the part behind; the rename's error is the one reported.
  host::RemoveName(part);
  return Failure(what, file, error);
}

// The length of the UTF-8 sequence that starts text, or 0 where it is no valid one or encodes a
// C1 control.
size_t ValidSequence(std::string_view text) {
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // Bytes below 0xC2 are continuations or could only start overlong forms, and those above 0xF4
  // would pass U+10FFFF. The size test must come before the loop reads further bytes.
  if (lead < 0xC2 || lead > 0xF4 || text.size() < length) return 0;
  // The mask keeps the lead's payload bits: for E2 82 AC the length is 3, the mask 0x0F leaves 2,
  // and the loop builds 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // The table refuses overlong forms, such as E0 80 AF, which decodes to 0x2F where three bytes
  // need at least 0x800.
  if (code < least[length] || code > 0x10FFFF || surrogate || code < 0xA0) return 0;
  return length;
}

}  // namespace

std::optional<std::string> ReadHead(const fs::path& file, size_t limit) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(limit, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(limit));
  // A file shorter than limit ends the read early, so the string is cut to the bytes that arrived.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

std::optional<std::string> ReplaceFile(const fs::path& file, std::string_view bytes) {
  std::string part;
  if (std::error_code error = host::CreatePartFile(file.string(), bytes, kProgramMode, part))
    return Failure("cannot write", file, error);
  return RenameInPlace(part, file, "cannot write");
}

std::optional<std::string> ReplaceBySymlink(const fs::path& file, const fs::path& target) {
  std::string part;
  if (std::error_code error = host::CreatePartLink(target.string(), file.string(), part))
    return Failure("cannot link", file, error);
  return RenameInPlace(part, file, "cannot link");
}

std::string Shown(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text[0]);
    const size_t length = c < 0x80 ? 1 : ValidSequence(text);
    const bool printable = length > 1 || (c >= 32 && c < 127);
    shown += printable ? text.substr(0, length) : "?";
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return shown;
}

}  // namespace host_setup

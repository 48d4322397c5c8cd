// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The few file operations vantor-setup needs, none of which may lose a file: reading the head of
// one, and replacing one by a finished copy under its name in a single rename.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host_setup {

// Up to limit bytes from the start of a plain file (through a symbolic link); nothing when it
// is missing, not a plain file or unreadable.
std::optional<std::string> ReadHead(const std::filesystem::path& file, size_t limit);
// Writes bytes into a new file of this run beside the file, with the mode rwxr-xr-x, and renames
// it over the file; on failure the old file stays and the reason, with its cause, is given.
std::optional<std::string> ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
// Makes the file a symbolic link to target, replacing what was there in one rename.
std::optional<std::string> ReplaceBySymlink(const std::filesystem::path& file,
                                            const std::filesystem::path& target);
// The text with every control (C0, DEL, C1) and every byte of no valid UTF-8 sequence shown as
// "?", so that no name from the host can act on the terminal it is printed on, while a name in
// any script shows as it is.
std::string Shown(std::string_view text);

}  // namespace host_setup

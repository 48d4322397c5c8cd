// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Removing a run directory and all it holds without ever following a link in it: the links are
// what the directory is made of (C: and the names on D: point at the user's files).
namespace platform::dosbox {

// Removes the entry name of the directory directoryFd (AT_FDCWD for a path): a link or file
// itself, a directory with its whole content first. What cannot be removed stays.
void RemoveTree(int directoryFd, const char* name);

}  // namespace platform::dosbox

// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Channels left behind: a starter killed while its child ran (SIGKILL gives it no chance to
// remove its channel) leaves the file, named with its pid, in the channel directory.

namespace platform::exec {

// Removes from the channel directory of envp (see spawn::ChannelDirectory) every channel file
// whose starter no longer runs; the files of running starters, and every other entry, stay.
void RemoveStaleChannels(char* const* envp);

}  // namespace platform::exec

// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// DOS file services over drive C:. Every operation leaves a DOS result code that the caller
// reads right after it with IoResult: 0 success, or one of platform/base/dos_error.h
// (kFileNotFound, kPathNotFound, kTooManyOpenFiles, kAccessDenied, kLockViolation, kReadPastEnd,
// kDiskFull, kFileNotOpen, kSeekError).
#include <cstdint>

#include "platform/base/dos_error.h"
#include "platform/base/text.h"

namespace dos {

// Reads and clears the result code of the last file operation.
uint16_t IoResult();

// An open file of fixed-size records (record size 1 for an untyped byte file).
struct File {
  int handle = -1;
  uint16_t recordSize = 1;
};

// Opens an existing file for reading and writing, without truncating it.
void Reset(File& file, const Text& name, uint16_t recordSize);
// Opens an existing file for reading only (DOS file mode 0), so a read-only file can be shown.
void ResetForReading(File& file, const Text& name, uint16_t recordSize);
// Creates a file (truncating an existing one) for reading and writing.
void Rewrite(File& file, const Text& name, uint16_t recordSize);
void Seek(File& file, int32_t record);
int32_t FilePos(File& file);
int32_t FileSize(File& file);  // in records
// Reads exactly one record; a short read leaves kReadPastEnd.
void ReadRecord(File& file, void* record);
// Writes exactly one record; a short write leaves kDiskFull.
void WriteRecord(File& file, const void* record);
// Reads up to count records and returns how many were read; a short read is no error.
uint16_t BlockRead(File& file, void* buffer, uint16_t count);
// Writes count records and returns how many were written; a short write leaves kDiskFull.
uint16_t BlockWrite(File& file, const void* buffer, uint16_t count);
void Close(File& file);
// Takes the advisory lock that keeps a second program of ours off the same file for as long as
// the file stays open; the lock goes with the process, so a killed program never holds it.
// Leaves code 33 (lock violation) when another process holds it.
void LockFile(File& file);

// Puts count bytes at the start of the file called name so that a kill, a crash or a full disk
// leaves it either as it was or wholly new: the bytes and the old file's bytes after them are
// written to scratchName, a file in the same directory made for the purpose (a stale one from a
// killed run is removed first), which then takes the file's place with the old file's owner,
// group and mode. A missing file is made the same way. Where the directory takes no new file,
// or the file is a symbolic link or has other hard links, the bytes are written in place with
// one write. A file without its owner's write bit is never replaced (code 5).
void RewriteFileStart(const Text& name, const Text& scratchName, const void* bytes, uint16_t count);
// Makes the file called name count bytes long, holding the bytes, all old or all new as above:
// through scratchName and a rename, which replaces a symbolic link or a name shared by hard links
// itself, so nothing the name led to is ever written. Where the directory takes no new file, a
// file that is neither is written in place; a link or a shared name is then left (code 5), as is
// a file without its owner's read and write bits or anything but a file.
void ReplaceFile(const Text& name, const Text& scratchName, const void* bytes, uint16_t count);

// The current directory of drive C: as "C:\..." with DOS names (no trailing backslash but for
// the root). Empty when that text would be longer than DOS allows (79 characters) or the host
// cannot tell its working directory.
Text CurrentDirectory();
// True when the working directory is too deep to be told as a DOS path: a program that needs
// it should say so and stop rather than work on the empty text.
bool CurrentDirectoryTooLong();
// Shares the current directory's own lock until the program ends, so that no tool rewrites the
// directory's programs under a running program; waits while such a tool is at work.
void ShareCurrentDirectoryLock();

}  // namespace dos

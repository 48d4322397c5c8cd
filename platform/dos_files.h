#pragma once
// DOS file services over drive C:. Every operation leaves a DOS result code that the caller
// reads right after it with IoResult: 0 success, or one of platform/dos_error.h (kFileNotFound,
// kPathNotFound, kTooManyOpenFiles, kAccessDenied, kReadPastEnd, kDiskFull, kFileNotOpen,
// kSeekError).
#include <cstdint>

#include "platform/dos_error.h"
#include "platform/text.h"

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

// The current directory of drive C: as "C:\..." with DOS names (no trailing backslash but for
// the root). Empty when that text would be longer than DOS allows (79 characters) or the host
// cannot tell its working directory.
Text CurrentDirectory();
// True when the working directory is too deep to be told as a DOS path: a program that needs
// it should say so and stop rather than work on the empty text.
bool CurrentDirectoryTooLong();

}  // namespace dos

// SPDX-License-Identifier: GPL-2.0-or-later
// The host's errors as DOS codes. As root the drive's own checks answer before the host is
// asked, so only a user's runs and races reach this map: a table holds it to each answer.
#include "platform/drive/host_errors.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(HostErrors, FilesAndDirectoriesTellMissingFromDeniedAndFull) {
  struct Case {
    const char* name;
    int hostErrno;
    uint16_t file, directory;
  };
  const Case cases[] = {
      {"ENOENT: the file is missing, or the directory", ENOENT, dos::kFileNotFound,
       dos::kPathNotFound},
      {"ENOTDIR: a file where a directory should be", ENOTDIR, dos::kPathNotFound,
       dos::kPathNotFound},
      {"ENAMETOOLONG", ENAMETOOLONG, dos::kPathNotFound, dos::kPathNotFound},
      {"ELOOP", ELOOP, dos::kPathNotFound, dos::kPathNotFound},
      {"EACCES: no read or search permission", EACCES, dos::kAccessDenied, dos::kAccessDenied},
      {"EPERM", EPERM, dos::kAccessDenied, dos::kAccessDenied},
      {"EROFS", EROFS, dos::kAccessDenied, dos::kAccessDenied},
      {"EMFILE", EMFILE, dos::kTooManyOpenFiles, dos::kTooManyOpenFiles},
      {"ENFILE", ENFILE, dos::kTooManyOpenFiles, dos::kTooManyOpenFiles},
      {"ENOSPC: a full disk, which reading a directory never gives", ENOSPC, dos::kDiskFull,
       dos::kAccessDenied},
      {"EFBIG", EFBIG, dos::kDiskFull, dos::kAccessDenied},
      {"EDQUOT", EDQUOT, dos::kDiskFull, dos::kAccessDenied},
      {"EIO: anything else", EIO, dos::kAccessDenied, dos::kAccessDenied},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::drive::FileErrorOf(c.hostErrno), c.file) << c.name;
    EXPECT_EQ(platform::drive::DirectoryErrorOf(c.hostErrno), c.directory) << c.name;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// Writes a file of the given size through the DOS file services in one block and ends with the
// result code, so that tests can run it under a file size limit.
#include <cstdlib>
#include <string>

#include "platform/base/text_string.h"
#include "platform/dos_files.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  uint16_t size = static_cast<uint16_t>(std::atoi(argv[2]));
  std::string bytes(size, 'x');
  dos::File file;
  dos::Rewrite(file, ToText(argv[1]), 1);
  if (uint16_t code = dos::IoResult()) return code;
  dos::BlockWrite(file, bytes.data(), size);
  uint16_t code = dos::IoResult();
  dos::Close(file);
  return code;
}

// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dos_env.h"

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/base/colon_list.h"
#include "platform/base/text_string.h"
#include "platform/drive/dos_name.h"
#include "platform/drive/host_path.h"
#include "platform/drive/own_directory.h"
#include "platform/spawn/interpreter_search.h"

extern char** environ;

namespace dos {
namespace {

using namespace platform::drive;

// The host value of a variable whose name matches in any letter case; an exact match first.
const char* HostValue(std::string_view name) {
  const char* caseless = nullptr;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string_view text = *entry;
    size_t equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view entryName = text.substr(0, equals);
    if (entryName == name) return *entry + equals + 1;
    if (caseless == nullptr && UpperAscii(entryName) == UpperAscii(name))
      caseless = *entry + equals + 1;
  }
  return caseless;
}

std::string DosDirectory(std::string_view hostDir) {
  if (hostDir.empty()) return ".";  // an empty host PATH entry stands for the current directory
  if (hostDir[0] == '/') {
    // A directory's alias may move when a sibling arrives; the text told here keeps naming it.
    std::string dos = DosPathOf(std::string(hostDir));
    RememberDirectory(dos, std::string(hostDir));
    return dos;
  }
  std::string relative(hostDir);
  for (char& c : relative)
    if (c == '/') c = '\\';
  return relative;
}

// The host PATH's directories, then the running program's own when PATH does not name it, so
// that command.com and list.com installed beside the programs are found as DOS found them.
Text DosPathList(const char* hostValue) {
  std::string own = OwnDirectory();
  bool ownListed = own.empty();
  std::string list;
  for (std::string_view hostDir : SplitColonList(hostValue)) {
    if (!list.empty()) list += ';';
    list += DosDirectory(hostDir);
    ownListed = ownListed || SameHostDirectory(hostDir, own);
  }
  if (!ownListed) list += (list.empty() ? "" : ";") + DosDirectory(own);
  return ToText(list);
}

Text Comspec() {
  char buffer[spawn::kPathCapacity];
  unsigned length = spawn::FindComspec(environ, buffer);
  return Text(reinterpret_cast<const uint8_t*>(buffer), length);
}

bool IsPlainFile(const Text& name) {
  ResolvedPath path = ResolvePath(name);
  struct stat st;
  return path.error == 0 && path.exists && !path.leafName.empty() &&
         stat(path.hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

Text GetEnv(const Text& name) {
  std::string upper = UpperAscii(ToString(name));
  if (upper == "COMSPEC") return Comspec();
  const char* value = HostValue(ToString(name));
  if (upper == "PATH") return DosPathList(value);
  return value == nullptr ? Text() : Text(value);
}

Text FSearch(const Text& name, const Text& directoryList) {
  if (name.empty()) return Text();
  if (IsPlainFile(name)) return name;
  unsigned start = 0;
  while (start < directoryList.size()) {
    int semicolon = directoryList.Copy(start, Text::kCapacity).FindChar(';');
    unsigned length =
        semicolon < 0 ? directoryList.size() - start : static_cast<unsigned>(semicolon);
    Text dir = directoryList.Copy(start, length);
    start += length + 1;
    if (dir.empty()) continue;
    uint8_t last = dir[dir.size() - 1];
    Text candidate = (last == '\\' || last == ':') ? dir + name : dir + "\\" + name;
    if (IsPlainFile(candidate)) return candidate;
  }
  return Text();
}

}  // namespace dos

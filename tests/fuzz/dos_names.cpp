// SPDX-License-Identifier: GPL-2.0-or-later
// Host names of any bytes (split at "/", which no host name holds) get DOS names that are valid
// 8.3 names, each given once, whatever order the host lists them in; a host name that is a valid
// name in upper case already keeps it, and one alone in its directory gets its plain form.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/drive/dos_name.h"

namespace {

std::vector<std::string> HostNames(const uint8_t* data, size_t size) {
  std::set<std::string> names;
  std::string name;
  for (size_t i = 0; i <= size; ++i) {
    if (i < size && data[i] != '/' && data[i] != '\0') {
      name += static_cast<char>(data[i]);
      continue;
    }
    if (!name.empty() && name != "." && name != "..") names.insert(name);
    name.clear();
  }
  return {names.begin(), names.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> hosts = HostNames(data, size);
  std::vector<std::string> names = platform::drive::AssignDosNames(hosts);
  std::map<std::string, std::string> given;
  for (size_t i = 0; i < hosts.size(); ++i) {
    if (!platform::drive::IsValidDosName(names[i])) std::abort();
    if (!given.emplace(names[i], hosts[i]).second) std::abort();
    if (hosts[i] == UpperAscii(hosts[i]) && platform::drive::IsValidDosName(hosts[i]) &&
        names[i] != hosts[i])
      std::abort();
  }
  std::reverse(hosts.begin(), hosts.end());
  std::vector<std::string> again = platform::drive::AssignDosNames(hosts);
  for (size_t i = 0; i < hosts.size(); ++i)
    if (given.at(again[i]) != hosts[i]) std::abort();
  if (hosts.size() == 1 && names[0] != platform::drive::SingleDosName(hosts[0])) std::abort();
  return 0;
}

// SPDX-License-Identifier: GPL-2.0-or-later
// vantor-setup [--engine NAME|PATH] [--iwad FILE] [--force] [DIR]: makes DIR (the current
// directory when not given) a game directory for vantor. A host tool: it works on host paths
// and starts no program at all.
#include <filesystem>
#include <iostream>
#include <string_view>

#include "host_setup/game_directory_setup.h"
#include "host_setup/host_files.h"
#include "platform/host/new_names.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: vantor-setup [--engine NAME|PATH] [--iwad FILE] [--force] [DIR]\n";

// The option's value, given as "--name VALUE" or "--name=VALUE"; advances past it.
bool TakeValue(int argc, char** argv, int& i, std::string_view name, std::string& value) {
  std::string_view word = argv[i];
  if (word.starts_with(name) && word.size() > name.size() && word[name.size()] == '=') {
    value = word.substr(name.size() + 1);
    return true;
  }
  if (word != name || i + 1 >= argc) return false;
  value = argv[++i];
  return true;
}

bool ParseArguments(int argc, char** argv, host_setup::SetupRequest& request) {
  bool directoryGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view word = argv[i];
    std::string value;
    if (word == "--force") {
      request.force = true;
    } else if (TakeValue(argc, argv, i, "--engine", value)) {
      request.engine = value;
    } else if (TakeValue(argc, argv, i, "--iwad", value)) {
      request.iwad = value;
    } else if (!word.starts_with("-") && !directoryGiven) {
      request.directory = word;
      directoryGiven = true;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  host_setup::SetupRequest request;
  request.directory = ".";
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (!ParseArguments(argc, argv, request)) {
    std::cerr << kUsage;
    return 2;
  }
  platform::host::IgnoreFileSizeSignal();
  std::error_code error;
  request.programs = fs::canonical("/proc/self/exe", error).parent_path();
  request.places = host_setup::HostSearchPlaces();
  return host_setup::SetUpGameDirectory(request, std::cout);
}

#include "platform/dosbox/run_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/dosbox/dosbox_config.h"

namespace platform::dosbox {
namespace {

// DOSBox's mount lines take a quoted path and no escapes, so the directory's own path must be
// plain; TMPDIR is used when it is.
std::string TempBase() {
  const char* tmp = getenv("TMPDIR");
  std::string_view base = tmp != nullptr ? tmp : "";
  bool plain = !base.empty() && base[0] == '/' &&
               base.find_first_not_of(
                   "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                   "0123456789/._-") == std::string_view::npos;
  return plain ? std::string(base) : "/tmp";
}

bool WriteFile(const std::string& path, const std::string& text) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) return false;
  bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return close(fd) == 0 && written;
}

}  // namespace

RunDirectory::~RunDirectory() {
  if (path_.empty()) return;
  std::error_code ignored;  // a run directory left behind harms nothing but the temporary dir
  std::filesystem::remove_all(path_, ignored);
}

bool RunDirectory::Make(const DosCommand& command, const std::string& currentDir,
                        std::string& failure) {
  std::string pattern = TempBase() + "/vantor-dosbox-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    failure = "Cannot make a directory for DOSBox in " + TempBase() + ": " + strerror(errno) + ".";
    return false;
  }
  path_ = buffer.data();
  bool made = symlink(currentDir.c_str(), (path_ + "/C").c_str()) == 0 &&
              mkdir((path_ + "/D").c_str(), 0700) == 0;
  for (const auto& [name, target] : command.links)
    made = made && symlink(target.c_str(), (path_ + "/D/" + name).c_str()) == 0;
  made = made && WriteFile(ConfigPath(), DosBoxConfig(command, path_));
  if (!made) failure = "Cannot prepare DOSBox's directory " + path_ + ": " + strerror(errno) + ".";
  return made;
}

}  // namespace platform::dosbox

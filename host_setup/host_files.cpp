#include "host_setup/host_files.h"

#include <fstream>
#include <iterator>

namespace host_setup {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kProgramMode = fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec;

fs::path PartName(const fs::path& file) {
  return fs::path(file).concat(".vantor-setup-part");
}

std::optional<std::string> RenameInPlace(const fs::path& part, const fs::path& file) {
  std::error_code error;
  fs::rename(part, file, error);
  if (!error) return std::nullopt;
  fs::remove(part, error);
  return "cannot write " + Shown(file.filename().string()) + ": " + error.message();
}

}  // namespace

std::optional<std::string> ReadHead(const fs::path& file, size_t limit) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(limit, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(limit));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

std::optional<std::string> ReplaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path part = PartName(file);
  std::error_code error;
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      fs::remove(part, error);
      return "cannot write " + Shown(file.filename().string());
    }
  }
  fs::permissions(part, kProgramMode, error);
  if (error) {
    fs::remove(part, error);
    return "cannot make " + Shown(file.filename().string()) + " executable";
  }
  return RenameInPlace(part, file);
}

std::optional<std::string> ReplaceBySymlink(const fs::path& file, const fs::path& target) {
  const fs::path part = PartName(file);
  std::error_code error;
  fs::remove(part, error);
  fs::create_symlink(target, part, error);
  if (error) return "cannot link " + Shown(file.filename().string()) + ": " + error.message();
  return RenameInPlace(part, file);
}

std::string Shown(std::string_view text) {
  std::string shown;
  for (char c : text) shown += (c >= 32 && c < 127) ? c : '?';
  return shown;
}

}  // namespace host_setup

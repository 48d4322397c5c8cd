// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/host_setup/setup_fixture.h"

#include <fstream>
#include <iterator>

#include "stub/stored_field.h"
#include "tests/support/child_process.h"

namespace host_setup_testing {

namespace {
// Builds the files and directories that the set-up tests start from, and runs the set-up inside
// the test process. The constructor makes a games and a wads directory under a temporary root and
// points request at them. Run works on a copy of request, so options given to one call do not
// reach the next, while changes a test makes to request itself do.
void PutLittle32(std::string& bytes, uint32_t value) {
  // The shift is done before the mask, lowest byte first: 12 becomes 0C 00 00 00.
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}
}  // namespace

// The magic must have four characters: with the count and the offset it fills the 12-byte header,
// right after which the lump directory starts.
std::string WadBytes(const std::string& magic, const std::vector<std::string>& lumps) {
  std::string bytes = magic;
  PutLittle32(bytes, static_cast<uint32_t>(lumps.size()));
  PutLittle32(bytes, 12);
  for (const std::string& lump : lumps) {
    PutLittle32(bytes, 12);
    PutLittle32(bytes, 0);
    // A name fills eight bytes: E1M1 gets four zero bytes after it, and a longer name is cut.
    bytes += (lump + std::string(8, '\0')).substr(0, 8);
  }
  return bytes;
}

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives an empty string, not an error.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, std::string> Snapshot(const fs::path& directory) {
  std::map<std::string, std::string> entries;
  // The iterator would throw for a missing directory; here it counts as empty.
  if (!fs::exists(directory)) return entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    std::string name = entry.path().filename().string();
    entries[name] = entry.is_symlink() ? "-> " + fs::read_symlink(entry.path()).string()
                                       : FileBytes(entry.path());
  }
  return entries;
}

std::string NewLauncher() {
  std::string launcher = FileBytes(VANTOR_BIN_DIR "/vantor2");
  launcher.replace(kFirstCellOffset, kStoredFieldLength, kStoredFieldLength, ' ');
  return launcher;
}

SetupTest::SetupTest() {
  fs::create_directories(root.path() / "games");
  fs::create_directories(root.path() / "wads");
  // Only named, not created, so a test can tell whether the set-up made it.
  request.directory = root.path() / "game";
  request.programs = VANTOR_BIN_DIR;
  request.places.programs = {root.path() / "games"};
  request.places.iwads = {root.path() / "wads"};
}

fs::path SetupTest::InstallProgram(const std::string& name) const {
  fs::path program = root.path() / "games" / name;
  fs::copy_file(testing_support::Recorder(), program, fs::copy_options::overwrite_existing);
  return program;
}

fs::path SetupTest::InstallIwad(const std::string& name,
                                const std::vector<std::string>& lumps) const {
  return root.Write("wads/" + name, WadBytes("IWAD", lumps));
}

int SetupTest::Run(std::vector<std::string> options) {
  host_setup::SetupRequest run = request;
  for (const std::string& option : options) {
    if (option == "--force") run.force = true;
    // Only the spelling with = is read here; other words are passed over. 9 and 7 are the lengths
    // of the two prefixes.
    if (option.starts_with("--engine=")) run.engine = option.substr(9);
    if (option.starts_with("--iwad=")) run.iwad = option.substr(7);
  }
  std::ostringstream out;
  int status = host_setup::SetUpGameDirectory(run, out);
  lines.clear();
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return status;
}

}  // namespace host_setup_testing

// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/dos_command.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/base/text_string.h"
#include "platform/dosbox/dosbox_names.h"
#include "platform/dosbox/report.h"
#include "platform/dosbox/serial_link.h"
#include "platform/drive/directory_listing.h"
#include "platform/drive/dos_name.h"
#include "platform/drive/host_path.h"
#include "platform/spawn/command_tail.h"

namespace platform::dosbox {
namespace {

// A drive or a backslash makes a word a path; a leading "/" starts a DOS switch, not a host path.
bool IsDosPath(std::string_view word) {
  bool drive = word.size() >= 2 && word[1] == ':' &&
               ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= 'a' && word[0] <= 'z'));
  return drive || word.find('\\') != std::string_view::npos;
}

// The name on D: of an entry: its DOS name, or for a device's name its alias.
std::string LinkName(const dos::DirectoryEntry& entry) {
  return IsDeviceName(entry.dosName) ? drive::PlainAlias(entry.hostName) : entry.dosName;
}

bool HasProgramExtension(std::string_view dosName) {
  std::string_view extension = dosName.substr(std::min(dosName.rfind('.'), dosName.size()));
  return extension == ".COM" || extension == ".EXE";
}

// DOSBox numbers its own short names for long host names by what else the directory holds, so
// only a host name that is its own DOS name is sure to mean the same entry there; and not even
// that one when another entry differs from it only in letter case, when it has the form of such
// a short name, or when DOSBox opens a device by it.
bool NeedsLink(const dos::DirectoryListing& listing, const dos::DirectoryEntry& entry) {
  if (entry.dosName != UpperAscii(entry.hostName)) return true;
  if (IsDeviceName(entry.dosName) || HasShortNameForm(entry.dosName)) return true;
  return std::count_if(listing.entries.begin(), listing.entries.end(), [&](const auto& other) {
           return UpperAscii(other.hostName) == entry.dosName;
         }) > 1;
}

std::vector<std::string> Words(const Text& tail) {
  std::vector<std::string> words;
  unsigned count = spawn::CountWords(tail);
  for (unsigned i = 1; i <= count; ++i) words.push_back(ToString(spawn::Word(tail, i)));
  return words;
}

class CommandMaker {
 public:
  CommandMaker(const std::string& currentDir, DosCommand& command)
      : currentDir_(currentDir), command_(command) {
    uint16_t error = 0;
    current_ = drive::ListDirectory(currentDir, error);
  }

  // The word as the program must get it, or "" (and the refusal) when it cannot reach it.
  std::string MapWord(const std::string& word) {
    if (!IsDosPath(word)) {
      const dos::DirectoryEntry* entry = current_ ? current_->Find(word) : nullptr;
      return entry != nullptr && NeedsLink(*current_, *entry) ? Link(currentDir_, *entry) : word;
    }
    drive::ResolvedPath path = drive::ResolvePath(ToText(word));
    if (path.error == 0 && path.hostDir == currentDir_ && current_ != nullptr) {
      const dos::DirectoryEntry* entry = current_->Find(path.leafName);
      if (entry == nullptr) return "C:\\" + UpperAscii(path.leafName);
      return NeedsLink(*current_, *entry) ? Link(currentDir_, *entry) : "C:\\" + entry->dosName;
    }
    if (path.error == 0 && path.exists && IsInside(path.hostDir)) return LinkPath(path, word);
    return Refuse("The DOS program cannot reach " + Quoted(word) +
                  ": only the current directory is its drive C:.");
  }

  // How DOSBox is told to run the program itself.
  std::string MapProgram(const std::string& hostPath) {
    size_t slash = hostPath.rfind('/');
    std::string dir = slash == 0 ? "/" : hostPath.substr(0, slash);
    const dos::DirectoryEntry* entry = EntryIn(dir, hostPath.substr(slash + 1));
    if (entry == nullptr) return Refuse("The DOS program " + Quoted(hostPath) + " is missing.");
    std::string name = LinkName(*entry);
    if (dir == currentDir_ && !NeedsLink(*current_, *entry) && HasProgramExtension(name))
      return "C:\\" + name;
    // DOSBox runs only names with a program's extension; an "MZ" header makes it an .EXE.
    if (!HasProgramExtension(name)) name = name.substr(0, name.find('.')) + ".EXE";
    return AddLink(name, hostPath);
  }

 private:
  bool IsInside(const std::string& hostDir) const {
    std::string prefix = currentDir_ == "/" ? "/" : currentDir_ + "/";
    return hostDir.compare(0, prefix.size(), prefix) == 0;
  }

  const dos::DirectoryEntry* EntryIn(const std::string& dir, const std::string& hostName) {
    uint16_t error = 0;
    auto listing = dir == currentDir_ ? current_ : drive::ListDirectory(dir, error);
    if (listing == nullptr) return nullptr;
    listings_.push_back(listing);  // keeps the entry alive
    return listing->FindByHostName(hostName);
  }

  std::string LinkPath(const drive::ResolvedPath& path, const std::string& word) {
    const dos::DirectoryEntry* entry =
        EntryIn(path.hostDir, path.hostPath.substr(path.hostPath.rfind('/') + 1));
    if (entry == nullptr) return Refuse("The DOS program cannot reach " + Quoted(word) + ".");
    return AddLink(LinkName(*entry), path.hostPath);
  }

  std::string Link(const std::string& dir, const dos::DirectoryEntry& entry) {
    return AddLink(LinkName(entry), drive::JoinHostPath(dir, entry.hostName));
  }

  std::string AddLink(const std::string& name, const std::string& target) {
    auto [at, added] = command_.links.emplace(name, target);
    if (!added && at->second != target)
      return Refuse("Two files named " + Quoted(name) + " cannot both reach the DOS program.");
    return "D:\\" + name;
  }

  std::string Refuse(std::string line) {
    if (command_.refusal.empty()) command_.refusal = std::move(line);
    return "";
  }

  const std::string& currentDir_;
  DosCommand& command_;
  std::shared_ptr<const dos::DirectoryListing> current_;
  std::vector<std::shared_ptr<const dos::DirectoryListing>> listings_;
};

bool HoldsRedirection(const Text& tail) {
  std::string text = ToString(tail);
  return text.find_first_of("<>|") != std::string::npos;
}

// Joins the words after a leading space each, as long as they fit in a DOS tail.
void JoinTail(const std::vector<std::string>& words, DosCommand& command) {
  size_t fitting = 0;
  while (fitting < words.size() && command.tail.size() + 1 + words[fitting].size() <= kTailCapacity)
    command.tail += " " + words[fitting++];
  command.droppedWords = static_cast<unsigned>(words.size() - fitting);
}

}  // namespace

DosCommand MakeDosCommand(const std::string& hostPath, const Text& tail,
                          const std::string& currentDir) {
  DosCommand command;
  if (HoldsRedirection(tail)) {
    command.refusal =
        "The DOS program cannot be given \"<\", \">\" or \"|\" in its command line:"
        " DOSBox would redirect with them.";
    return command;
  }
  CommandMaker maker(currentDir, command);
  command.program = maker.MapProgram(hostPath);
  std::vector<std::string> words = Words(tail);
  std::string programName = command.program.substr(command.program.rfind('\\') + 1);
  if (IsSerialSetUp(programName)) command.serialLine = SerialPortLine(words, SerialTcpPort());
  for (std::string& word : words) word = maker.MapWord(word);
  if (!command.refusal.empty()) return command;
  JoinTail(words, command);
  return command;
}

}  // namespace platform::dosbox

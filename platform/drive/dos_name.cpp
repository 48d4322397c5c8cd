#include "platform/drive/dos_name.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace platform::drive {
namespace {

// The punctuation DOS accepts in a file name besides letters and digits.
constexpr std::string_view kDosPunctuation = "!#$%&'()-@^_`{}~";
static_assert(kDosPunctuation.size() == 16);

constexpr unsigned kBaseLength = 8;
constexpr unsigned kExtensionLength = 3;
// Aliases that share their first six characters are numbered together; a number of two or more
// digits takes further characters off the base.
constexpr unsigned kGroupKeyLength = kBaseLength - 2;

bool IsDosNameChar(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return kDosPunctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsValidField(std::string_view field, unsigned maxLength) {
  if (field.empty() || field.size() > maxLength) return false;
  return std::all_of(field.begin(), field.end(),
                     [](char c) { return IsDosNameChar(static_cast<unsigned char>(c)); });
}

std::string SanitizedField(std::string_view field) {
  std::string out = UpperAscii(field);
  for (char& c : out)
    if (!IsDosNameChar(static_cast<unsigned char>(c))) c = '_';
  return out;
}

struct AliasParts {
  std::string hostBase;   // the host name without leading dots and without its last extension
  std::string base;       // upper-cased and sanitized, not yet cut
  std::string extension;  // upper-cased, sanitized and cut to three
};

AliasParts SplitForAlias(std::string_view name) {
  name.remove_prefix(std::min(name.find_first_not_of('.'), name.size()));
  size_t dot = name.rfind('.');
  AliasParts parts;
  parts.hostBase = std::string(name.substr(0, dot));
  parts.base = SanitizedField(parts.hostBase);
  if (parts.base.empty()) parts.base = "_";
  if (dot != std::string_view::npos)
    parts.extension = SanitizedField(name.substr(dot + 1)).substr(0, kExtensionLength);
  return parts;
}

std::string Alias(const AliasParts& parts, unsigned n) {
  std::string number = "~" + std::to_string(n);
  std::string alias = parts.base.substr(0, kBaseLength - number.size()) + number;
  if (!parts.extension.empty()) alias += "." + parts.extension;
  return alias;
}

// The entries of one numbering group, by host base in byte order.
using AliasGroup = std::map<std::string, std::vector<size_t>>;

class AliasNumbering {
 public:
  AliasNumbering(const std::vector<AliasParts>& parts, std::vector<std::string>& names,
                 std::unordered_set<std::string>& taken)
      : parts_(parts), names_(names), taken_(taken) {}

  // Every host base of the group takes the next number that none of its entries' aliases has
  // taken, so that a PWAD and its information file keep one base.
  void Number(const AliasGroup& group) {
    unsigned n = 1;
    for (const auto& [hostBase, members] : group) {
      while (!AllFree(members, n)) ++n;
      for (size_t i : members) Assign(i, n);
      ++n;
    }
  }

 private:
  bool AllFree(const std::vector<size_t>& members, unsigned n) const {
    return std::none_of(members.begin(), members.end(),
                        [&](size_t i) { return taken_.count(Alias(parts_[i], n)) != 0; });
  }
  // Two extensions of one host base can still cut to the same three characters; the later one
  // then takes the next free number of its own.
  void Assign(size_t i, unsigned n) {
    while (taken_.count(Alias(parts_[i], n)) != 0) ++n;
    names_[i] = Alias(parts_[i], n);
    taken_.insert(names_[i]);
  }

  const std::vector<AliasParts>& parts_;
  std::vector<std::string>& names_;
  std::unordered_set<std::string>& taken_;
};

// Where host names claim the same valid DOS name, the first in byte order keeps it; returns
// the indices of the entries that need an alias.
std::vector<size_t> KeepValidNames(const std::vector<std::string>& hostNames,
                                   std::vector<std::string>& names,
                                   std::unordered_set<std::string>& taken) {
  std::vector<size_t> order(hostNames.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return hostNames[a] < hostNames[b]; });
  std::vector<size_t> needAlias;
  for (size_t i : order) {
    std::string upper = UpperAscii(hostNames[i]);
    if (IsValidDosName(hostNames[i]) && taken.insert(upper).second)
      names[i] = std::move(upper);
    else
      needAlias.push_back(i);
  }
  return needAlias;
}

}  // namespace

std::string UpperAscii(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool IsValidDosName(std::string_view name) {
  size_t dot = name.find('.');
  if (dot == std::string_view::npos) return IsValidField(name, kBaseLength);
  return IsValidField(name.substr(0, dot), kBaseLength) &&
         IsValidField(name.substr(dot + 1), kExtensionLength);
}

std::vector<std::string> AssignDosNames(const std::vector<std::string>& hostNames) {
  std::vector<std::string> names(hostNames.size());
  std::unordered_set<std::string> taken;
  std::vector<size_t> needAlias = KeepValidNames(hostNames, names, taken);
  std::vector<AliasParts> parts(hostNames.size());
  std::map<std::string, AliasGroup> groups;
  for (size_t i : needAlias) {
    parts[i] = SplitForAlias(hostNames[i]);
    groups[parts[i].base.substr(0, kGroupKeyLength)][parts[i].hostBase].push_back(i);
  }
  AliasNumbering numbering(parts, names, taken);
  for (const auto& [key, group] : groups) numbering.Number(group);
  return names;
}

std::string SingleDosName(std::string_view hostName) {
  return AssignDosNames({std::string(hostName)}).front();
}

}  // namespace platform::drive

#include "platform/drive/dos_name.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>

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

// Each byte as it stands in an alias: upper case, or `_` where DOS does not accept it.
constexpr std::array<char, 256> kAliasChars = [] {
  std::array<char, 256> chars{};
  for (unsigned c = 0; c < chars.size(); ++c) {
    bool alphanumeric = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    bool accepted =
        alphanumeric || kDosPunctuation.find(static_cast<char>(c)) != kDosPunctuation.npos;
    char upper = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    chars[c] = accepted ? upper : '_';
  }
  return chars;
}();
static_assert(kAliasChars.size() == 256);

bool IsDosNameChar(char c) {
  return kAliasChars[static_cast<unsigned char>(c)] != '_' || c == '_';
}

bool IsValidField(std::string_view field, unsigned maxLength) {
  if (field.empty() || field.size() > maxLength) return false;
  return std::all_of(field.begin(), field.end(), IsDosNameChar);
}

// Sanitizing keeps every byte's place, so a field is cut before it is sanitized.
template <size_t N>
uint8_t SanitizeInto(std::string_view field, std::array<char, N>& out) {
  size_t length = std::min(field.size(), N);
  for (size_t i = 0; i < length; ++i) out[i] = kAliasChars[static_cast<unsigned char>(field[i])];
  return static_cast<uint8_t>(length);
}

// What an alias is made of. Only the first six characters of the base ever show in an alias, and
// they are also the key of its numbering group.
struct AliasParts {
  std::string_view hostBase;  // without leading dots and without the last extension
  std::array<char, kGroupKeyLength> base{};
  std::array<char, kExtensionLength> extension{};
  uint8_t baseLength = 0;
  uint8_t extensionLength = 0;
  uint32_t entry = 0;  // index into the host names

  std::string_view Key() const { return {base.data(), baseLength}; }
  std::string_view Extension() const { return {extension.data(), extensionLength}; }
};

AliasParts SplitForAlias(std::string_view name, uint32_t entry) {
  name.remove_prefix(std::min(name.find_first_not_of('.'), name.size()));
  size_t dot = name.rfind('.');
  AliasParts parts;
  parts.entry = entry;
  parts.hostBase = name.substr(0, dot);
  parts.baseLength = SanitizeInto(parts.hostBase, parts.base);
  if (parts.baseLength == 0) parts.base[0] = '_', parts.baseLength = 1;
  if (dot != std::string_view::npos)
    parts.extensionLength = SanitizeInto(name.substr(dot + 1), parts.extension);
  return parts;
}

// BASE~N.EXT: the base, "~", at most 10 digits, "." and the extension.
class AliasText {
 public:
  AliasText(const AliasParts& parts, unsigned n) {
    std::array<char, 10> digits{};
    size_t numberSize =
        1 + static_cast<size_t>(std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr -
                                digits.data());
    Append(parts.Key().substr(0, kBaseLength - numberSize));
    Append("~");
    Append({digits.data(), numberSize - 1});
    if (parts.extensionLength != 0) Append("."), Append(parts.Extension());
  }
  std::string_view View() const { return {text_.data(), size_}; }

 private:
  void Append(std::string_view s) { size_ = s.copy(text_.data() + size_, s.size()) + size_; }
  std::array<char, kGroupKeyLength + 1 + 10 + 1 + kExtensionLength> text_{};
  size_t size_ = 0;
};

// The DOS names given so far, as indices into the names: an open-addressing table, as a
// directory of thousands of aliases looks up a candidate name or more for each entry.
class TakenNames {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;
  explicit TakenNames(const std::vector<std::string>& names)
      : names_(names), slots_(TableSize(names.size()), kNone) {}
  bool Contains(std::string_view name) const { return slots_[SlotOf(name)] != kNone; }
  // The entry that holds the name, or kNone; the caller may put another entry in its place.
  uint32_t& HolderOf(std::string_view name) { return slots_[SlotOf(name)]; }

 private:
  // Every entry holds one name at most, so the table stays at most half full.
  static size_t TableSize(size_t count) { return std::bit_ceil(std::max<size_t>(2 * count, 16)); }
  size_t SlotOf(std::string_view name) const {
    size_t mask = slots_.size() - 1;
    for (size_t slot = std::hash<std::string_view>{}(name)&mask;; slot = (slot + 1) & mask)
      if (slots_[slot] == kNone || names_[slots_[slot]] == name) return slot;
  }
  const std::vector<std::string>& names_;
  std::vector<uint32_t> slots_;
};

using PartsIt = std::vector<AliasParts>::const_iterator;

class AliasNumbering {
 public:
  AliasNumbering(std::vector<std::string>& names, TakenNames& taken)
      : names_(names), taken_(taken) {}

  // The parts come sorted by group key, then host base, then host name; each group counts
  // from 1.
  void NumberGroups(PartsIt first, PartsIt last) {
    while (first != last) {
      PartsIt groupEnd =
          std::find_if(first, last, [&](const AliasParts& p) { return p.Key() != first->Key(); });
      NumberGroup(first, groupEnd);
      first = groupEnd;
    }
  }

 private:
  // Every host base of the group takes the next number that none of its entries' aliases has
  // taken, so that a PWAD and its information file keep one base.
  void NumberGroup(PartsIt first, PartsIt last) {
    unsigned n = 1;
    while (first != last) {
      PartsIt baseEnd = std::find_if(
          first, last, [&](const AliasParts& p) { return p.hostBase != first->hostBase; });
      while (!AllFree(first, baseEnd, n)) ++n;
      std::for_each(first, baseEnd, [&](const AliasParts& p) { Assign(p, n); });
      ++n;
      first = baseEnd;
    }
  }
  bool AllFree(PartsIt first, PartsIt last, unsigned n) const {
    return std::none_of(
        first, last, [&](const AliasParts& p) { return taken_.Contains(AliasText(p, n).View()); });
  }
  // Two extensions of one host base can still cut to the same three characters; the later one
  // then takes the next free number of its own.
  void Assign(const AliasParts& parts, unsigned n) {
    while (taken_.Contains(AliasText(parts, n).View())) ++n;
    names_[parts.entry] = AliasText(parts, n).View();
    taken_.HolderOf(names_[parts.entry]) = parts.entry;
  }

  std::vector<std::string>& names_;
  TakenNames& taken_;
};

// Where host names claim the same valid DOS name, the first in byte order keeps it, whatever
// order they come in; returns the entry that has to take an alias, if any.
uint32_t ClaimValidName(const std::vector<std::string>& hostNames, uint32_t entry,
                        std::vector<std::string>& names, TakenNames& taken) {
  names[entry] = UpperAscii(hostNames[entry]);
  uint32_t& holder = taken.HolderOf(names[entry]);
  if (holder != TakenNames::kNone && hostNames[holder] < hostNames[entry]) return entry;
  uint32_t loser = holder;
  holder = entry;
  return loser;
}

// The parts of the entries that need an alias, ordered for numbering: by group key, then host
// base, then host name.
std::vector<AliasParts> KeepValidNames(const std::vector<std::string>& hostNames,
                                       std::vector<std::string>& names, TakenNames& taken) {
  std::vector<AliasParts> needAlias;
  for (uint32_t i = 0; i < hostNames.size(); ++i) {
    uint32_t loser = IsValidDosName(hostNames[i]) ? ClaimValidName(hostNames, i, names, taken) : i;
    if (loser == TakenNames::kNone) continue;
    names[loser].clear();
    needAlias.push_back(SplitForAlias(hostNames[loser], loser));
  }
  std::sort(needAlias.begin(), needAlias.end(), [&](const AliasParts& a, const AliasParts& b) {
    if (a.Key() != b.Key()) return a.Key() < b.Key();
    if (a.hostBase != b.hostBase) return a.hostBase < b.hostBase;
    return hostNames[a.entry] < hostNames[b.entry];
  });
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
  TakenNames taken(names);
  std::vector<AliasParts> needAlias = KeepValidNames(hostNames, names, taken);
  AliasNumbering(names, taken).NumberGroups(needAlias.begin(), needAlias.end());
  return names;
}

std::string SingleDosName(std::string_view hostName) {
  return AssignDosNames({std::string(hostName)}).front();
}

}  // namespace platform::drive

// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/dos_name.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "platform/base/fnv1a.h"
#include "platform/base/text_string.h"
#include "platform/drive/base_runs.h"

namespace platform::drive {
namespace {

// The punctuation DOS accepts in a file name besides letters and digits.
constexpr std::string_view kDosPunctuation = "!#$%&'()-@^_`{}~";
static_assert(kDosPunctuation.size() == 16);

constexpr unsigned kBaseLength = 8;
constexpr unsigned kExtensionLength = 3;
// An alias base is a readable start of the host base, "~" and digits of a hash of the host base.
// Each further form gives one character of the start to one more digit, for the directory whose
// names have used up every value of the form before; four forms hold more names than any host
// directory.
constexpr unsigned kReadableLength = 4;
constexpr unsigned kFirstDigits = 3;
constexpr unsigned kForms = 4;
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
static_assert(kDigits.size() == 36);

// Each byte as it stands in an alias: upper case, or `_` where DOS does not accept it.
constexpr std::array<char, 256> kAliasChars = [] {
  std::array<char, 256> chars{};
  for (unsigned c = 0; c < chars.size(); ++c) {
    bool alphanumeric = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    bool accepted =
        alphanumeric || kDosPunctuation.find(static_cast<char>(c)) != kDosPunctuation.npos;
    chars[c] = accepted ? UpperAscii(static_cast<char>(c)) : '_';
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

std::string Sanitized(std::string_view field, size_t maxLength) {
  std::string out(field.substr(0, maxLength));
  for (char& c : out) c = kAliasChars[static_cast<unsigned char>(c)];
  return out;
}

// A second, independent value of the hash, for the step between the values a clash tries.
uint64_t Remixed(uint64_t hash) {
  hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9u;
  hash = (hash ^ (hash >> 27)) * 0x94d049bb133111ebu;
  return hash ^ (hash >> 31);
}

uint64_t ValuesOf(unsigned form) {
  uint64_t values = 1;
  for (unsigned d = 0; d < kFirstDigits + form; ++d) values *= kDigits.size();
  return values;
}

// A short text (an alias base, at most eight characters) as one number, for cheap keys.
uint64_t Packed(std::string_view text) {
  uint64_t packed = 0;
  for (size_t i = 0; i < sizeof packed; ++i)
    packed = packed << 8 | (i < text.size() ? static_cast<uint8_t>(text[i]) : 0u);
  return packed;
}

AliasParts SplitForAlias(std::string_view name, uint32_t entry) {
  name.remove_prefix(std::min(name.find_first_not_of('.'), name.size()));
  size_t dot = name.rfind('.');
  AliasParts parts;
  parts.entry = entry;
  parts.hostBase = name.substr(0, dot);
  parts.readable = Sanitized(parts.hostBase, kReadableLength);
  if (parts.readable.empty()) parts.readable = "_";
  if (dot != std::string_view::npos && dot + 1 < name.size())
    parts.extension = "." + Sanitized(name.substr(dot + 1), kExtensionLength);
  parts.hash = Fnv1a(parts.hostBase);
  return parts;
}

// The start of every alias base of one form and readable start ("EVIT~").
std::string_view FormStart(const AliasParts& parts, unsigned form, std::array<char, 8>& out) {
  size_t keep = std::min(parts.readable.size(), std::max<size_t>(1, kReadableLength - form));
  parts.readable.copy(out.data(), keep);
  out[keep] = '~';
  return {out.data(), keep + 1};
}

std::string AliasBase(const AliasParts& parts, unsigned form, uint64_t value) {
  std::array<char, 8> start;
  std::string base(FormStart(parts, form, start));
  size_t at = base.size();
  base.resize(at + kFirstDigits + form);
  for (size_t d = base.size(); d-- > at; value /= kDigits.size()) base[d] = kDigits[value % 36];
  return base;
}

std::string PlainAliasBase(const AliasParts& parts) {
  return AliasBase(parts, 0, parts.hash % ValuesOf(0));
}

// The DOS names given so far, as indices into the names: an open-addressing table, as a
// directory of thousands of entries looks up a name or more for each of them.
class TakenNames {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;
  explicit TakenNames(const std::vector<std::string>& names)
      : names_(names), slots_(TableSize(names.size()), kNone) {}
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

class Aliases {
 public:
  Aliases(const std::vector<std::string>& hostNames, std::vector<std::string>& names)
      : hostNames_(hostNames), names_(names), taken_(names) {
    owners_.reserve(2 * names.size());
  }

  // Every valid name claimed by host names that differ in letter case only goes to the one that
  // keeps it; returns the others.
  std::vector<uint32_t> KeepValidNames() {
    std::vector<uint32_t> needAlias;
    for (uint32_t i = 0; i < hostNames_.size(); ++i) {
      if (!IsValidDosName(hostNames_[i])) {
        needAlias.push_back(i);
        continue;
      }
      names_[i] = UpperAscii(hostNames_[i]);
      uint32_t& holder = taken_.HolderOf(names_[i]);
      if (holder == TakenNames::kNone) {
        holder = i;
        continue;
      }
      uint32_t loser =
          KeepsNameBefore(hostNames_[i], hostNames_[holder]) ? std::exchange(holder, i) : i;
      names_[loser].clear();
      needAlias.push_back(loser);
    }
    return needAlias;
  }

  // Each plain alias base goes to the host base that has been in the directory longest of
  // those that claim it, so that an arrival never takes it from a base already there; the
  // entries left over then try further bases, the oldest bases first.
  void Assign(const std::vector<AliasParts>& parts, const BirthTimeOf& birthOf) {
    BaseRuns runs(hostNames_, parts, birthOf);
    std::vector<std::string> plain(parts.size());
    std::vector<const uint32_t*> keeper(parts.size());  // the run that keeps each plain base
    for (uint32_t i : runs.Order()) {
      plain[i] = PlainAliasBase(parts[i]);
      auto [owner, fresh] = owners_.try_emplace(Packed(plain[i]), runs.RunOf(i));
      if (fresh) ++Used(parts[i], 0);
      if (!fresh && runs.Before(runs.RunOf(i), owner->second)) owner->second = runs.RunOf(i);
      keeper[i] = &owner->second;
    }
    std::vector<uint32_t> leftOver;
    for (uint32_t i : runs.Order())
      if (*keeper[i] != runs.RunOf(i) || !TakeIfFree(parts[i], plain[i])) leftOver.push_back(i);
    std::stable_sort(leftOver.begin(), leftOver.end(), [&](uint32_t a, uint32_t b) {
      return runs.RunOf(a) != runs.RunOf(b) && runs.Before(runs.RunOf(a), runs.RunOf(b));
    });
    for (uint32_t i : leftOver) TakeFurtherBase(parts[i], runs.RunOf(i));
  }

 private:
  bool TakeIfFree(const AliasParts& parts, const std::string& base) {
    std::string name = base + parts.extension;
    uint32_t& holder = taken_.HolderOf(name);
    if (holder != TakenNames::kNone) return false;
    names_[parts.entry] = std::move(name);
    holder = parts.entry;
    return true;
  }

  // How many alias bases of a form and readable start have an owner.
  uint64_t& Used(const AliasParts& parts, unsigned form) {
    std::array<char, 8> start;
    return used_[Packed(FormStart(parts, form, start)) | form];
  }

  // The values of a form are tried from the hash's own on, in a step prime to 36 so that each
  // comes once. Entries of one host base walk the same values, so they meet again at the first
  // base that is free for them.
  void TakeFurtherBase(const AliasParts& parts, uint32_t run) {
    for (unsigned form = 0; form < kForms; ++form) {
      const uint64_t values = ValuesOf(form);
      uint64_t& used = Used(parts, form);
      const uint64_t step = 6 * (Remixed(parts.hash) % (values / 6)) + 1;
      uint64_t value = parts.hash % values;
      for (uint64_t tried = 0; used < values && tried < values; ++tried) {
        std::string base = AliasBase(parts, form, value);
        value = (value + step) % values;
        auto owner = owners_.find(Packed(base));
        if (owner != owners_.end() && owner->second != run) continue;
        if (!TakeIfFree(parts, base)) continue;
        if (owner == owners_.end()) owners_.emplace(Packed(base), run), ++used;
        return;
      }
    }
  }

  const std::vector<std::string>& hostNames_;
  std::vector<std::string>& names_;
  TakenNames taken_;
  std::unordered_map<uint64_t, uint32_t> owners_;  // alias base -> the run of its host base
  std::unordered_map<uint64_t, uint64_t> used_;    // by form start and form
};

}  // namespace

uint64_t Fnv1a(std::string_view bytes) {
  uint64_t hash = kFnv1aStart;
  for (char c : bytes) hash = Fnv1aStep(hash, static_cast<uint8_t>(c));
  return hash;
}

bool IsValidDosName(std::string_view name) {
  size_t dot = name.find('.');
  if (dot == std::string_view::npos) return IsValidField(name, kBaseLength);
  return IsValidField(name.substr(0, dot), kBaseLength) &&
         IsValidField(name.substr(dot + 1), kExtensionLength);
}

bool KeepsNameBefore(std::string_view a, std::string_view b) {
  auto rank = [](std::string_view n) {
    return n == UpperAscii(n) ? 0 : n == LowerAscii(n) ? 1 : 2;
  };
  int rankA = rank(a), rankB = rank(b);
  return rankA != rankB ? rankA < rankB : a < b;
}

std::vector<std::string> AssignDosNames(const std::vector<std::string>& hostNames,
                                        const BirthTimeOf& birthOf) {
  std::vector<std::string> names(hostNames.size());
  Aliases aliases(hostNames, names);
  std::vector<AliasParts> parts;
  for (uint32_t entry : aliases.KeepValidNames())
    parts.push_back(SplitForAlias(hostNames[entry], entry));
  aliases.Assign(parts, birthOf);
  return names;
}

std::string SingleDosName(std::string_view hostName) {
  return IsValidDosName(hostName) ? UpperAscii(hostName) : PlainAlias(hostName);
}

std::string PlainAlias(std::string_view hostName) {
  AliasParts parts = SplitForAlias(hostName, 0);
  return PlainAliasBase(parts) + parts.extension;
}

}  // namespace platform::drive

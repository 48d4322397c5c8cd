// SPDX-License-Identifier: GPL-2.0-or-later
// Writes a small valid PWAD for the sample game directory and the engine tests:
//
//   make_wad OUT.WAD [--text NAME=WORDS]... [--demo NAME [TICS]]... [--map FROM.WAD MAP AS]...
//
// Each --text adds a lump holding WORDS; --demo adds a DOOM 1.9 demo lump of TICS tics
// (default 35, one second) on E1M1, one player walking forward, which an engine told to
// `-playdemo NAME` plays to its end and then quits with status 0; --map copies the map MAP of
// the WAD FROM.WAD (its marker and the lumps after it) stored as the map AS, so a test can
// replace a map with a real one of an installed IWAD. With no lump asked for,
// the WAD holds one text lump naming itself, so every sample PWAD is a real, loadable file.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Lump {
  std::string name;
  Bytes data;
};

void PutLittle32(Bytes& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// A lump name is eight bytes, upper case, padded with zeros.
void PutLumpName(Bytes& out, std::string_view name) {
  for (std::size_t i = 0; i < 8; ++i) {
    const char c = i < name.size() ? name[i] : '\0';
    const bool lower = c >= 'a' && c <= 'z';
    out.push_back(static_cast<std::uint8_t>(lower ? c - 'a' + 'A' : c));
  }
}

constexpr std::uint8_t kDemoVersion19 = 109;
constexpr std::uint8_t kDemoEnd = 0x80;
constexpr std::int8_t kWalkForward = 25;

// Header: version, skill, episode, map, deathmatch, respawn, fast, nomonsters,
// consoleplayer, then four playeringame bytes; then one 4-byte ticcmd per tic for the one
// player (forwardmove, sidemove, angleturn, buttons); then the end marker.
Bytes MakeDemo(int tics) {
  Bytes demo = {kDemoVersion19, 2, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  for (int tic = 0; tic < tics; ++tic) {
    demo.insert(demo.end(), {static_cast<std::uint8_t>(kWalkForward), 0, 0, 0});
  }
  demo.push_back(kDemoEnd);
  return demo;
}

Bytes MakeWad(const std::vector<Lump>& lumps) {
  constexpr std::uint32_t kHeaderSize = 12;
  Bytes body;
  Bytes directory;
  for (const Lump& lump : lumps) {
    PutLittle32(directory, kHeaderSize + static_cast<std::uint32_t>(body.size()));
    PutLittle32(directory, static_cast<std::uint32_t>(lump.data.size()));
    PutLumpName(directory, lump.name);
    body.insert(body.end(), lump.data.begin(), lump.data.end());
  }
  Bytes wad = {'P', 'W', 'A', 'D'};
  PutLittle32(wad, static_cast<std::uint32_t>(lumps.size()));
  PutLittle32(wad, kHeaderSize + static_cast<std::uint32_t>(body.size()));
  wad.insert(wad.end(), body.begin(), body.end());
  wad.insert(wad.end(), directory.begin(), directory.end());
  return wad;
}

std::uint32_t Little32(const Bytes& bytes, std::size_t at) {
  return bytes[at] | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
         std::uint32_t{bytes[at + 3]} << 24;
}

std::string LumpName(const Bytes& bytes, std::size_t at) {
  std::string name;
  for (std::size_t i = at; i < at + 8 && bytes[i] != 0; ++i) name += static_cast<char>(bytes[i]);
  return name;
}

bool IsMapDataLump(const std::string& name) {
  static const char* const kNames[] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES",
                                       "SEGS",   "SSECTORS", "NODES",    "SECTORS",
                                       "REJECT", "BLOCKMAP", "BEHAVIOR"};
  for (const char* known : kNames) {
    if (name == known) return true;
  }
  return false;
}

// The map's marker (renamed) and the data lumps that follow it; none when the file is no WAD
// that holds the map within its bounds.
std::optional<std::vector<Lump>> CopyMap(const std::string& path, std::string_view map,
                                         std::string_view as) {
  std::ifstream in(path, std::ios::binary);
  const Bytes wad((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (wad.size() < 12) return std::nullopt;
  const std::uint64_t count = Little32(wad, 4), at = Little32(wad, 8);
  if (at + count * 16 > wad.size()) return std::nullopt;
  std::vector<Lump> lumps;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::size_t entry = at + i * 16;
    const std::string name = LumpName(wad, entry + 8);
    const std::uint64_t offset = Little32(wad, entry), size = Little32(wad, entry + 4);
    if (lumps.empty() ? name != map : !IsMapDataLump(name)) {
      if (!lumps.empty()) break;
      continue;
    }
    if (offset + size > wad.size()) return std::nullopt;
    lumps.push_back({lumps.empty() ? std::string(as) : name,
                     Bytes(wad.begin() + static_cast<std::ptrdiff_t>(offset),
                           wad.begin() + static_cast<std::ptrdiff_t>(offset + size))});
  }
  if (lumps.empty()) return std::nullopt;
  return lumps;
}

std::optional<Lump> ParseTextLump(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  if (equals == 0 || equals == std::string_view::npos || equals > 8) {
    return std::nullopt;
  }
  const std::string_view words = argument.substr(equals + 1);
  return Lump{std::string(argument.substr(0, equals)), Bytes(words.begin(), words.end())};
}

std::optional<int> ParseTics(std::string_view text) {
  int tics = 0;
  for (const char c : text) {
    if (c < '0' || c > '9' || tics > 100000) {
      return std::nullopt;
    }
    tics = tics * 10 + (c - '0');
  }
  return text.empty() ? std::nullopt : std::optional<int>(tics);
}

struct Request {
  std::string path;
  std::vector<Lump> lumps;
};

std::optional<Request> ParseArguments(const std::vector<std::string_view>& args) {
  if (args.empty()) {
    return std::nullopt;
  }
  Request request{std::string(args[0]), {}};
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--text" && i + 1 < args.size()) {
      std::optional<Lump> lump = ParseTextLump(args[++i]);
      if (!lump) {
        return std::nullopt;
      }
      request.lumps.push_back(*lump);
    } else if (args[i] == "--demo" && i + 1 < args.size() && args[i + 1].size() <= 8) {
      const std::string name(args[++i]);
      std::optional<int> tics = 35;
      if (i + 1 < args.size() && args[i + 1].substr(0, 2) != "--") {
        tics = ParseTics(args[++i]);
      }
      if (!tics) {
        return std::nullopt;
      }
      request.lumps.push_back({name, MakeDemo(*tics)});
    } else if (args[i] == "--map" && i + 3 < args.size() && args[i + 3].size() <= 8) {
      std::optional<std::vector<Lump>> map =
          CopyMap(std::string(args[i + 1]), args[i + 2], args[i + 3]);
      if (!map) {
        return std::nullopt;
      }
      request.lumps.insert(request.lumps.end(), map->begin(), map->end());
      i += 3;
    } else {
      return std::nullopt;
    }
  }
  return request;
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::optional<Request> request = ParseArguments(args);
  if (!request) {
    std::fputs(
        "usage: make_wad OUT.WAD [--text NAME=WORDS]... [--demo NAME [TICS]]... "
        "[--map FROM.WAD MAP AS]...\n",
        stderr);
    return 2;
  }
  if (request->lumps.empty()) {
    request->lumps.push_back({"VANTOR", Bytes(request->path.begin(), request->path.end())});
  }
  if (!WriteFile(request->path, MakeWad(request->lumps))) {
    std::fprintf(stderr, "make_wad: cannot write %s\n", request->path.c_str());
    return 1;
  }
  return 0;
}

// Writes a small valid PWAD for the sample game directory and the engine tests:
//
//   make_wad OUT.WAD [--text NAME=WORDS]... [--demo NAME [TICS]]
//
// Each --text adds a lump holding WORDS; --demo adds a DOOM 1.9 demo lump of TICS tics
// (default 35, one second) on E1M1, one player walking forward, which an engine told to
// `-playdemo NAME` plays to its end and then quits with status 0. With no lump asked for,
// the WAD holds one text lump naming itself, so every sample PWAD is a real, loadable file.
#include <cstdint>
#include <cstdio>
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
    std::fputs("usage: make_wad OUT.WAD [--text NAME=WORDS]... [--demo NAME [TICS]]\n", stderr);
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

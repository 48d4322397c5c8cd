// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/serial_link.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/base/text_string.h"
#include "platform/dosbox/report.h"
#include "platform/drive/dos_name.h"

namespace platform::dosbox {
namespace {

constexpr unsigned kTelnetPort = 23;
constexpr unsigned kComPorts = 4;  // DOSBox has serial1 to serial4

std::optional<unsigned> Number(std::string_view digits, unsigned low, unsigned high) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return {};
  if (value < low || value > high) return {};
  return value;
}

// The port a "-ComN" word names.
std::optional<unsigned> ComPort(const std::string& upperWord) {
  if (upperWord.compare(0, 4, "-COM") != 0) return {};
  return Number(std::string_view(upperWord).substr(4), 1, kComPorts);
}

// One end of a cable over TCP must call the other: VANTOR_SERIAL_PEER names the machine to call,
// else this one waits for the call. Only a host name or address of its characters reaches
// DOSBox's configuration line.
std::string NullModemPeer() {
  const char* peer = getenv("VANTOR_SERIAL_PEER");
  std::string_view name = peer != nullptr ? peer : "";
  if (name.empty()) return "";
  if (name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-") !=
      std::string_view::npos) {
    Report("VANTOR_SERIAL_PEER is not a host name or address; this machine waits for the call.");
    return "";
  }
  return "server:" + std::string(name) + " ";
}

}  // namespace

bool IsSerialSetUp(const std::string& programDosName) {
  std::string upper = UpperAscii(programDosName);
  return upper.substr(0, upper.find('.')) == "SERSETUP";
}

unsigned SerialTcpPort() {
  const char* value = getenv("VANTOR_SERIAL_PORT");
  if (value == nullptr || *value == '\0') return kTelnetPort;
  if (auto port = Number(value, 1, 65535)) return *port;
  Report("VANTOR_SERIAL_PORT is not a TCP port (1 to 65535); port 23 is used.");
  return kTelnetPort;
}

std::string SerialPortLine(std::vector<std::string>& words, unsigned tcpPort) {
  unsigned com = 1;
  bool modem = false;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string upper = UpperAscii(words[i]);
    if (auto port = ComPort(upper)) com = *port;
    if (upper == "-ANSWER") modem = true;
    if (upper != "-DIAL") continue;
    modem = true;
    bool namesPort = i + 1 < words.size() && words[i + 1].find(':') != std::string::npos;
    if (i + 1 < words.size() && !namesPort && tcpPort != kTelnetPort)
      words[i + 1] += ":" + std::to_string(tcpPort);
  }
  std::string device = modem ? "modem listenport:" : "nullmodem " + NullModemPeer() + "port:";
  return "serial" + std::to_string(com) + "=" + device + std::to_string(tcpPort);
}

}  // namespace platform::dosbox

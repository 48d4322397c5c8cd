// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The serial port a SerSetUp line needs in DOSBox: a modem that dials and answers over TCP for
// a modem game, a null-modem cable over TCP for a direct one.
#include <string>
#include <vector>

namespace platform::dosbox {

// True for SerSetUp, whatever its extension and letter case.
bool IsSerialSetUp(const std::string& programDosName);
// The TCP port: VANTOR_SERIAL_PORT when it holds one (1 to 65535), else 23; a value that is not
// a port gets one line on stderr.
unsigned SerialTcpPort();
// DOSBox's line for SerSetUp's words ("serial1=modem listenport:23"): the port -ComN names
// (COM1 without one), a modem for -DiaL or -AnsWer, else a null-modem cable that calls the
// machine VANTOR_SERIAL_PEER names, or without it waits for the other machine's call. An address
// after -DiaL that names no port is given tcpPort, the one the answering machine listens on, unless
// that is 23, which DOSBox's modem dials anyway.
std::string SerialPortLine(std::vector<std::string>& words, unsigned tcpPort);

}  // namespace platform::dosbox

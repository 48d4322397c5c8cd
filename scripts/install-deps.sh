#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages the build, the tests and the sample game directory need.
# As root it runs apt-get; otherwise it prints the one line to run.
set -euo pipefail

packages=(cmake g++ make ninja-build libgtest-dev libbenchmark-dev tmux clang libclang-rt-14-dev
          console-setup-linux chocolate-doom crispy-doom freedoom dosbox nasm xterm xvfb
          xfonts-base xdotool x11-apps debhelper dpkg-dev lintian clang-format-14 strace dialog)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run:"
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The first command of the README: installs what is missing, builds the dev preset, makes the
# sample game directory under build/ and starts the front-end there, with build/bin on PATH so
# that command.com, list.com and the stand-ins are found the way a DOS user's PATH finds them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target programs make_wad
scripts/make-sample-game.sh build build/sample-game

bin="$PWD/build/bin"
cd build/sample-game
PATH="$bin:$PATH" exec vantor

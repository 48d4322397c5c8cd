#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The README's first command builds only some targets, and `cmake --install` must work right
# after it: a fresh build tree of those same targets installs into a scratch prefix, every
# program of the package included, and the installed front-end answers.
source "$(dirname "$0")/engine_lib.bash"

command -v ninja >/dev/null || fail "needs ninja (scripts/install-deps.sh installs it)"

sample="$VANTOR_SOURCE_DIR/scripts/run-sample.sh"
read -r -a targets <<<"$(sed -n 's/^cmake --build .* --target \(.*\)$/\1/p' "$sample")"
[ ${#targets[@]} -gt 0 ] || fail "no --target line in $sample"

# Which targets install needs depends neither on the generator nor on the optimisation: Ninja and
# no flags (no optimiser, no debug information) build them in a fraction of the time.
build="$e2e_tmp/build"
cmake -G Ninja -S "$VANTOR_SOURCE_DIR" -B "$build" -DCMAKE_BUILD_TYPE= >/dev/null ||
  fail "configure"
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null ||
  fail "build of ${targets[*]}"
cmake --install "$build" --prefix "$e2e_tmp/prefix" >"$e2e_tmp/install.log" 2>&1 ||
  fail "cmake --install: $(cat "$e2e_tmp/install.log")"
for program in "${installed_programs[@]}"; do
  [ -x "$e2e_tmp/prefix/bin/$program" ] || fail "$program not installed"
done
"$e2e_tmp/prefix/bin/vantor" --version | grep -q '^VANTOR v' || fail "installed vantor"
echo "ok: the README's first build installs"

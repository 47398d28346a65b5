#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and running Pellaro needs (only those missing),
# builds the program alone (no tests, no benchmarks) in ./build-run and starts it. A second run
# installs nothing and rebuilds only what changed. Arguments are passed to the program.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$top/build-run"

echo "== Pellaro: checking the Debian packages that building and running need"
"$top/setup/install-deps.sh" "$top/setup/packages-program.txt"

if [ ! -f "$build/build.ninja" ]; then
  echo "== Pellaro: configuring the build in $build"
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPELLARO_BUILD_TESTS=OFF -DPELLARO_BUILD_BENCHMARKS=OFF >/dev/null
fi

echo "== Pellaro: building the program, its text library and its animations"
cmake --build "$build" -j"$(nproc)" --target pellaro quortext pellaro_animations

echo "== Pellaro: starting $build/bin/pellaro"
exec "$build/bin/pellaro" "$@"

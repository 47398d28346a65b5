#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (the program's and the tests' Debian packages), builds Pellaro with
# warnings as errors and runs the whole test suite; builds the Debian package twice (without its
# tests) and checks it, its desktop entry, its metainfo and its hardening, and that both builds
# are the same; then runs the soak and fault tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets built with clang, each for a bounded time.
# Every build has a folder of its own.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$top/setup/install-deps.sh" "$top/setup/packages-program.txt" "$top/setup/packages-test.txt"
"$top/setup/build.sh" -DPELLARO_WERROR=ON
cd "$top/build"
ctest --output-on-failure -j"$jobs" --timeout 600

"$top/packaging/check-package.sh" "$top/build-deb"

cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLARO_SANITIZE=ON \
  -DPELLARO_WERROR=ON
cmake --build "$top/build-asan" -j"$jobs" --target test_soak test_faults quortext pellaro_animations
cd "$top/build-asan"
ctest --output-on-failure -j"$jobs" -L soak

cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DPELLARO_FUZZ=ON -DPELLARO_WERROR=ON
cmake --build "$top/build-fuzz" -j"$jobs"
cd "$top/build-fuzz"
ctest --output-on-failure -j"$jobs" -L fuzz

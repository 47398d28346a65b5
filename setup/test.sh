#!/usr/bin/env bash
# Installs what is missing, builds Pellaro and runs the whole test suite; then builds the fuzz
# targets with clang and runs each for a bounded time.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/setup/install-deps.sh"
"$top/setup/build.sh"
cd "$top/build"
ctest --output-on-failure -j"$(nproc)" --timeout 600

cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DPELLARO_FUZZ=ON
cmake --build "$top/build-fuzz" -j"$(nproc)"
cd "$top/build-fuzz"
ctest --output-on-failure -j"$(nproc)" -L fuzz

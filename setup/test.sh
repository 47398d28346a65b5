#!/usr/bin/env bash
# Installs what is missing, builds Pellaro and runs the whole test suite.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/setup/install-deps.sh"
"$top/setup/build.sh"
cd "$top/build"
ctest --output-on-failure -j"$(nproc)" --timeout 600

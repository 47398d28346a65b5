#!/usr/bin/env bash
# Installs what is missing, builds and starts Pellaro.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/setup/install-deps.sh"
"$top/setup/build.sh"
exec "$top/build/bin/pellaro"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the content generators under tools/ need: the Debian packages of
# tools/packages-content.txt, Node.js with npm (from Debian when the machine has no npm yet),
# and the pinned npm packages of the picture generators.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/setup/install-deps.sh" "$top/tools/packages-content.txt"
if ! command -v npm >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends nodejs npm
fi
for dir in photos faces; do
  (cd "$top/tools/$dir" && npm ci)
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a configured and built build folder and checks it: the desktop
# entry (desktop-file-validate), the metainfo (appstreamcli, pedantic, without the network) and
# the package itself (lintian; any error or warning fails).
# Usage: packaging/check-package.sh <build folder>
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: $0 <build folder>}" && pwd)"

echo "== Checking the desktop entry"
desktop-file-validate "$top/packaging/example.quorvel.Pellaro.desktop"

echo "== Checking the metainfo"
appstreamcli validate --pedantic --no-net "$build/packaging/example.quorvel.Pellaro.metainfo.xml"

echo "== Building the Debian package"
rm -f "$build"/pellaro_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/pellaro_*.deb)"

echo "== Checking $(basename "$deb") with lintian"
lintian --fail-on error,warning --display-info "$deb"
echo "== The package, its desktop entry and its metainfo pass"

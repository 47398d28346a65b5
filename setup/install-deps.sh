#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the given lists (one package per line, # comments) that are
# not installed yet. One dpkg-query call checks them all; when nothing is missing, no package
# manager runs at all.
# Usage: setup/install-deps.sh <list>...
set -euo pipefail
wanted=()
for list in "$@"; do
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -v -E '^\s*(#|$)' "$list" | tr -d '[:blank:]')
done
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | awk 'NF && !seen[$0]++')
[ ${#wanted[@]} -gt 0 ] || exit 0
mapfile -t installed < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null |
                           awk '$1 == "ii" { print $2 }')
declare -A have=()
for pkg in "${installed[@]}"; do have[$pkg]=1; done
missing=()
for pkg in "${wanted[@]}"; do
  [ -n "${have[$pkg]:-}" ] || missing+=("$pkg")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "All ${#wanted[@]} Debian packages needed are installed."
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Installing them needs root; there is no sudo here. Install them as root, then run this again:" >&2
    echo "  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing ${#missing[@]} missing Debian packages: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and running Pellaro needs (only those missing),
# builds the program alone (no tests, no benchmarks) in ./build-run, puts it in the desktop's menu
# for the current user and starts it. Arguments are passed to the program.
# A second run checks the packages and builds only when something changed since the last build
# that succeeded (a file of the source tree, or the installed packages); otherwise it starts the
# program at once.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$top/build-run"
stamp="$build/run.stamp"
program="$build/bin/pellaro"

# True when the last build is complete and nothing in the source tree or among the installed
# packages is newer than it (a file or folder written, added, removed or renamed).
up_to_date() {
  [ -f "$stamp" ] && [ -x "$program" ] && [ -d "$build/bin/Animations" ] || return 1
  [ ! /var/lib/dpkg/status -nt "$stamp" ] || return 1
  local newer
  newer="$(find "$top" \( -path "$top/.git" -o -path "$top/build*" -o -name node_modules \) -prune -o \
             -newer "$stamp" -print -quit)"
  [ -z "$newer" ]
}

# The menu entry and icon for the current user, pointing at the program built here; written after
# each build, and only where they differ from what is there. PELLARO_MENU_ENTRY=no leaves them out.
install_menu_entry() {
  [ "${PELLARO_MENU_ENTRY:-yes}" != no ] || return 0
  [ -n "${XDG_DATA_HOME:-}${HOME:-}" ] || return 0
  local data="${XDG_DATA_HOME:-$HOME/.local/share}" entry id
  id="$(sed -n 's/^PELLARO_APP_ID:STRING=//p' "$build/CMakeCache.txt")"
  entry="$build/packaging/$id.desktop"
  [ -n "$id" ] && [ -f "$entry" ] || return 0
  # The entry quotes the path; a path with a character that it would have to escape gets none.
  case "$program" in
    *[\"\`\$\\%]* | *$'\n'*)
      echo "== Pellaro: no menu entry (the folder's name has a character a menu entry cannot hold)"
      return 0 ;;
  esac
  mkdir -p "$data/applications" "$data/icons/hicolor/scalable/apps" "$data/icons/hicolor/256x256/apps"
  awk -v exec="Exec=\"$program\"" -v try="TryExec=$program" \
    '$0 == "Exec=pellaro" { print try; print exec; next } { print }' "$entry" >"$build/menu-entry.desktop"
  update_file "$build/menu-entry.desktop" "$data/applications/$id.desktop"
  update_file "$top/resources/ICON/pellaro.svg" "$data/icons/hicolor/scalable/apps/$id.svg"
  update_file "$top/resources/ICON/pellaro-256.png" "$data/icons/hicolor/256x256/apps/$id.png"
  echo "== Pellaro: in the desktop's menu for $(id -un) ($data/applications/$id.desktop)"
}

update_file() {
  cmp -s "$1" "$2" || cp "$1" "$2"
}

if ! up_to_date; then
  echo "== Pellaro: checking the Debian packages that building and running need"
  "$top/setup/install-deps.sh" "$top/setup/packages-program.txt"

  if [ ! -f "$build/build.ninja" ]; then
    echo "== Pellaro: configuring the build in $build"
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DPELLARO_BUILD_TESTS=OFF -DPELLARO_BUILD_BENCHMARKS=OFF >/dev/null
  fi

  echo "== Pellaro: building the program, its text library and its animations"
  touch "$build/run.stamp.new"
  cmake --build "$build" -j"$(nproc)" --target pellaro quortext pellaro_animations
  install_menu_entry
  mv "$build/run.stamp.new" "$stamp"
fi

echo "== Pellaro: starting $program"
exec "$program" "$@"

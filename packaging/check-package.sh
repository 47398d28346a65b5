#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice the Debian way (dpkg-buildpackage -us -uc -b, no tests built),
# from one copy of the source tree, each build in a folder of its own, and checks it:
#   - lintian --pedantic on the .changes: no error and no warning (every tag is shown);
#   - hardening-check on the program and its library: every line "yes" where there is something
#     to check (see below);
#   - the desktop entry (desktop-file-validate) and the metainfo (appstreamcli, pedantic, without
#     the network) as shipped: no error, warning or note;
#   - Installed-Size is what the files take, counted the way dpkg counts;
#   - the two builds give byte-identical packages (the debug symbols package included).
# The packages are left in <work folder>/one/ (and the second build's in two/).
# Usage: packaging/check-package.sh <work folder>
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
work="${1:?usage: $0 <work folder>}"
mkdir -p "$work"
work="$(cd "$work" && pwd)"
jobs="$(nproc)"

# The source tree as it is (committed or not), without build folders and ignored files.
copy_tree() {
  local dest="$1"
  mkdir -p "$dest"
  if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$top" ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' file; do [ -e "$top/$file" ] || [ -L "$top/$file" ] && printf '%s\0' "$file"; done |
      tar -C "$top" --null -T - -cf - | tar -C "$dest" -xf -
  else
    tar -C "$top" --exclude='./build*' --exclude='./obj-*' --exclude='./debian/pellaro' \
      --exclude='./debian/.debhelper' -cf - . | tar -C "$dest" -xf -
  fi
}

build() {
  local name="$1" start
  rm -rf "${work:?}/$name"
  mkdir -p "$work/$name"
  cp -a "$work/source" "$work/$name/pellaro"
  echo "== Building the Debian package in $work/$name"
  start=$SECONDS
  (cd "$work/$name/pellaro" && dpkg-buildpackage -us -uc -b -j"$jobs" >"$work/$name/build.log" 2>&1) || {
    tail -n 60 "$work/$name/build.log"
    echo "The package build failed; its log: $work/$name/build.log" >&2
    return 1
  }
  echo "   built in $((SECONDS - start)) s"
}

# Both builds from one copy of the source, each in a folder of its own.
rm -rf "${work:?}/source"
copy_tree "$work/source"
build one
build two
cd "$work/one"
changes="$(ls pellaro_*.changes)"
deb="$(ls pellaro_*.deb)"
failed=0

echo "== lintian --pedantic on $changes"
lintian --pedantic --display-info --fail-on error,warning "$changes" || failed=1

echo "== hardening-check on the program and its library"
rm -rf unpacked && dpkg-deb -x "$deb" unpacked
mapfile -t elves < <(find unpacked -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF' _ {} \; -print | sort)
[ ${#elves[@]} -eq 2 ] || { echo "expected the program and its library, found: ${elves[*]}"; failed=1; }
report="$(hardening-check "${elves[@]}")" || failed=1
echo "$report"
# Every line "yes", but where there is nothing to check: a library is no executable, a library
# that calls no libc function that fortify covers. hardening-check recognises stack clash probes
# only in the form made for a frame of variable size; for the program, whose largest frames are of
# fixed size, the loop that touches each page of such a frame is looked for instead (the library
# has no frame larger than a page).
file=""
while IFS= read -r line; do
  case "$line" in
    " "*": yes"* | *"Position Independent Executable: no, regular shared library (ignored)" | \
      *"Fortify Source functions: unknown, no protectable libc functions used") ;;
    *"Stack clash protection: unknown"*)
      probes="$(objdump -d -M intel "$file" | grep -c -E 'or +QWORD PTR \[rsp\],0x0' || true)"
      if [ "$probes" -gt 0 ]; then
        echo "   $file: stack clash probe loops found: $probes"
      elif [[ "$file" == */pellaro ]]; then
        echo "hardening-check: no stack clash probes in $file"; failed=1
      fi ;;
    " "*) echo "hardening-check: not passed: $file: $line"; failed=1 ;;
    *) file="${line%:}" ;;
  esac
done <<<"$report"

echo "== The desktop entry and the metainfo as shipped"
for entry in unpacked/usr/share/applications/*.desktop; do
  out="$(desktop-file-validate "$entry" 2>&1)" || failed=1
  # More than one main category (Education, Game) is meant: the program is both.
  grep -v 'contains more than one main category' <<<"$out" | grep . && failed=1
done
for metainfo in unpacked/usr/share/metainfo/*.xml; do
  out="$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)" || failed=1
  echo "$out"
  grep -q -E '^[EWIP]: ' <<<"$out" && failed=1
done

echo "== Installed-Size"
declared="$(dpkg-deb -f "$deb" Installed-Size)"
bytes="$(find unpacked -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')"
# dpkg counts each file and link in KiB rounded up and every folder as 1 KiB, the package's
# control folder included (still empty then: its files are written after the count).
counted="$(find unpacked -printf '%y %s\n' |
  awk '$1 == "f" || $1 == "l" { kib += int(($2 + 1023) / 1024); next } { kib += 1 } END { print kib + 1 }')"
echo "   declared $declared KiB, counted $counted KiB; $bytes bytes in the files installed"
[ "$declared" -eq "$counted" ] || failed=1

echo "== Two builds, the same packages"
for file in *.deb; do
  if cmp "$file" "../two/$file"; then
    echo "   $file: identical ($(sha256sum <"$file" | cut -c1-16)...)"
  else
    failed=1
  fi
done

if [ "$failed" -ne 0 ]; then
  echo "The package checks failed (see above)." >&2
  exit 1
fi
echo "== The package passes: $work/one/$deb"

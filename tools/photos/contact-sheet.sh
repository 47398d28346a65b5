#!/bin/sh
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
# Contact sheet of the word photos with their names, for checking them at a glance.
# Usage: contact-sheet.sh [PHOTO_DIR] [OUT.jpg]
set -e
here=$(cd "$(dirname "$0")" && pwd)
dir=${1:-$here/../../resources/CUSTOM}
out=${2:-$here/../../docs/photos-contact-sheet.jpg}
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
mkdir -p "$(dirname "$out")"
# shellcheck disable=SC2046
montage -font "$font" -pointsize 11 -label '%t' $(ls "$dir"/*.jpg | LC_ALL=C sort) \
  -tile 12x -geometry 160x120+4+4 -background white png:- |
  convert png:- -strip -interlace Plane -quality 82 "$out"

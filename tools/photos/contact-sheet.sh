#!/bin/sh
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
# Contact sheets of the word photos with their names, for checking them at a glance: one of
# every photo (docs/photos-contact-sheet.jpg) and one per subject of the words quiz
# (docs/photos-SUBJECT.jpg: the photos offered together as choices, both word sets).
# Usage: contact-sheet.sh [PHOTO_DIR] [OUT_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
dir=${1:-$here/../../resources/CUSTOM}
outdir=${2:-$here/../../docs}
subjects=$here/../worddata/subjects.tsv
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
mkdir -p "$outdir"

# sheet OUT TILE GEOMETRY POINTSIZE PHOTO...
sheet() {
  out=$1 tile=$2 geometry=$3 pointsize=$4
  shift 4
  montage -font "$font" -pointsize "$pointsize" -label '%t' "$@" \
    -tile "$tile" -geometry "$geometry" -background white png:- |
    convert png:- -strip -interlace Plane -quality 82 "$out"
}

# shellcheck disable=SC2046
sheet "$outdir/photos-contact-sheet.jpg" 12x 160x120+4+4 11 $(ls "$dir"/*.jpg | LC_ALL=C sort)

# The resource names of a subject's words, British and American, each once, in list order.
names() {
  awk -F '\t' -v subject="$1" 'NR > 1 && $1 == subject {
      for (i = 2; i <= 3; i++) {
        word = $i
        if (word == "same" || word == "-") continue
        gsub(/ /, "", word)
        word = toupper(word)
        if (!(word in seen)) { seen[word] = 1; print word }
      }
    }' "$subjects"
}
for subject in $(awk -F '\t' 'NR > 1 && !seen[$1]++ { print $1 }' "$subjects"); do
  lower=$(echo "$subject" | tr 'A-Z' 'a-z')
  # shellcheck disable=SC2046
  sheet "$outdir/photos-$lower.jpg" 6x 300x225+4+4 14 $(names "$subject" | sed "s|^|$dir/|; s|\$|.jpg|")
done

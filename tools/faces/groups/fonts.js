// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Fonts FONTS/: Comic Neue Regular and Bold as Debian ships them (OpenType/CFF, which Qt
// loads), the Hangul font cut down from Nanum Square Round, and both licence texts.
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const COMIC = '/usr/share/fonts/opentype/comic-neue';

// The licence text of a Debian copyright file's first "Files: *" stanza, unindented.
function licenceText(copyrightFile) {
  const lines = fs.readFileSync(copyrightFile, 'utf8').split('\n');
  const start = lines.findIndex((l) => l === 'Files: *');
  const out = [];
  for (let i = start + 1; i < lines.length; i++) {
    const l = lines[i];
    if (l === '') break;
    if (l.startsWith('Copyright:') || l.startsWith('License:')) {
      out.push(l);
    } else if (l.startsWith(' ')) {
      out.push(l === ' .' ? '' : l.slice(1));
    }
  }
  return out.join('\n').replace(/[ \t]+$/gm, '') + '\n';
}

function build(out) {
  const dir = `${out}/FONTS`;
  fs.mkdirSync(dir, { recursive: true });
  for (const name of ['ComicNeue-Regular.otf', 'ComicNeue-Bold.otf']) {
    fs.copyFileSync(path.join(COMIC, name), path.join(dir, name));
  }
  execFileSync('/usr/bin/python3', [path.join(__dirname, '../lib/hangul_font.py'),
    path.join(dir, 'PellaroHangul-Regular.ttf')]);
  fs.writeFileSync(path.join(dir, 'OFL-ComicNeue.txt'),
    'Comic Neue (ComicNeue-Regular.otf, ComicNeue-Bold.otf), from Debian fonts-comic-neue.\n\n' +
    licenceText('/usr/share/doc/fonts-comic-neue/copyright'));
  fs.writeFileSync(path.join(dir, 'OFL-Nanum.txt'),
    'PellaroHangul-Regular.ttf is NanumSquareRound Regular from Debian fonts-nanum, reduced to\n' +
    'Latin, punctuation and the Hangul letters and syllables, and renamed "Pellaro Hangul" as the\n' +
    'licence asks of modified versions. The font\'s own name table gives its copyright:\n\n' +
    'Copyright (c) 2017 NAVER Corporation. All rights reserved. Font designed by\n' +
    'Sandoll Communications Inc.\n\n' +
    'The licence statement of the Nanum fonts, as Debian fonts-nanum gives it:\n\n' +
    licenceText('/usr/share/doc/fonts-nanum/copyright'));
}

module.exports = { build };

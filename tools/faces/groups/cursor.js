// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Hand pointer CURSOR/101.png: 32 x 32 pixel art from defs/cursor-hand.txt, black outline,
// white fill, everything else fully transparent. The program sets its hot spot at (6, 0).
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { PNG_ARGS } = require('../lib/render');

const SIZE = 32;

function build(out) {
  const rows = fs.readFileSync(path.join(__dirname, '../defs/cursor-hand.txt'), 'utf8')
    .split('\n').filter((l) => l && !l.startsWith('#'));
  if (rows.length > SIZE || rows.some((r) => r.length > SIZE || /[^#o.]/.test(r))) {
    throw new Error('cursor-hand.txt: rows must be at most 32 of "#", "o" and "."');
  }
  if (rows[0][6] !== '#') throw new Error('cursor-hand.txt: the fingertip must be at (6, 0)');
  // XPM keeps the three colours exact; ImageMagick turns it into the PNG.
  const map = { '#': '#', o: 'o', '.': ' ' };
  const lines = [];
  for (let y = 0; y < SIZE; y++) {
    const row = (rows[y] || '').padEnd(SIZE, '.');
    lines.push(`"${[...row].map((c) => map[c]).join('')}"`);
  }
  const xpm = '/* XPM */\nstatic char *hand[] = {\n' +
    `"${SIZE} ${SIZE} 3 1",\n"  c None",\n"# c #000000",\n"o c #FFFFFF",\n` + lines.join(',\n') + '\n};\n';
  const file = `${out}/CURSOR/101.png`;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  execFileSync('convert', ['xpm:-', ...PNG_ARGS, 'PNG32:' + file], { input: xpm });
}

module.exports = { build };

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Contact sheets of the generated pictures, for looking at them: node preview.js [dir]
// (default /tmp/faces-preview). Writes one PNG per group; nothing under resources/ changes.
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { text } = require('./lib/text');
const { rasterise, svgDoc } = require('./lib/render');

const res = path.resolve(__dirname, '../../resources');
const dir = process.argv[2] || '/tmp/faces-preview';
fs.mkdirSync(dir, { recursive: true });

function montage(name, files, { tile = '', geometry = '+6+6', scale = 1, bg = '#777777' } = {}) {
  const args = ['-background', bg, '-geometry', geometry];
  if (tile) args.push('-tile', tile);
  if (scale !== 1) args.push('-filter', 'point', '-resize', `${scale * 100}%`);
  execFileSync('montage', [...files, ...args, path.join(dir, name)]);
}

function glob(sub, re) {
  return fs.readdirSync(path.join(res, sub)).filter((f) => re.test(f)).sort().map((f) => path.join(res, sub, f));
}

// A skin with a sample caption as the program draws it (#C00000, 16 px, label at 3, 9, 135 x 22).
function captioned(skin, caption) {
  const w = 140;
  const png = rasterise(svgDoc(w, 39, text(caption, { face: 'regular', size: 16, x: 3 + 135 / 2, y: 9 + 16,
    anchor: 'middle', fill: '#C00000' })), w, 39);
  const overlay = path.join(dir, 'caption.png');
  fs.writeFileSync(overlay, png);
  const outFile = path.join(dir, `sample-${path.basename(skin, '.bmp')}.png`);
  execFileSync('convert', [skin, overlay, '-composite', outFile]);
  return outFile;
}

const groups = {
  backgrounds: () => montage('backgrounds.png', glob('DIALOG', /\.jpg$/), { tile: '2x' }),
  skins: () => {
    const skins = glob('BITMAP', /^BTN(NORMAL|HL|PRESSED|DISABLED)\.bmp$/);
    const samples = skins.map((s) => captioned(s, 'Close'));
    montage('skins.png', [...samples, ...glob('BITMAP', /^BTNSPEAKER/)], { tile: '4x', scale: 3, bg: '#FFF4E2' });
  },
  tiles: () => montage('tiles.png', glob('FACES', /^TILE_/), { tile: '8x', geometry: '+3+3', scale: 3, bg: '#FFF4E2' }),
  activities: () => montage('activities.png', glob('FACES', /^ACT_/), { tile: '2x', scale: 3 }),
  subjects: () => montage('subjects.png', glob('FACES', /^SUBJ_/), { tile: '6x', scale: 2 }),
  flags: () => montage('flags.png', glob('FACES', /^FLAG_/), { tile: '3x', scale: 2, bg: '#FFF4E2' }),
  icon: () => montage('icon.png', glob('ICON', /\.png$/), { geometry: '+6+6', bg: '#DDDDDD' }),
  logo: () => montage('logo.png', [path.join(res, 'FACES/LOGO.png')], { bg: '#FFFFFF' }),
  cursor: () => montage('cursor.png', [path.join(res, 'CURSOR/101.png')], { scale: 10, bg: '#88AA88' }),
};

const wanted = process.argv.slice(3);
for (const [name, fn] of Object.entries(groups)) {
  if (wanted.length && !wanted.includes(name)) continue;
  try { fn(); } catch (e) { process.stderr.write(`${name}: ${e.message.split('\n')[0]}\n`); }
}

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Program icon ICON/pellaro.svg and ICON/pellaro-<N>.png: an orange speech bubble saying
// "Aa" with a red apple at its corner.
const fs = require('fs');
const path = require('path');
const { svgDoc, png } = require('../lib/render');
const { linear } = require('../lib/shapes');
const { icon } = require('../lib/noto');
const { text } = require('../lib/text');

const SIZES = [16, 24, 32, 48, 64, 128, 256];

function mark() {
  // drawn on a 256 grid
  const bubble = 'M60 18 H196 A46 46 0 0 1 242 64 V146 A46 46 0 0 1 196 192 H104 L52 238 L64 192 H60 ' +
    'A46 46 0 0 1 14 146 V64 A46 46 0 0 1 60 18 Z';
  return '<defs>' + linear('bubble', [[0, '#FFC94A'], [1, '#FF8A1F']]) + '</defs>' +
    `<path d="${bubble}" transform="translate(3 6)" fill="#8A3F00" opacity="0.25"/>` +
    `<path d="${bubble}" fill="url(#bubble)" stroke="#FFFFFF" stroke-width="10" stroke-linejoin="round"/>` +
    `<path d="${bubble}" fill="none" stroke="#D9650A" stroke-width="3" stroke-linejoin="round"/>` +
    text('Aa', { size: 150, x: 122, y: 158, anchor: 'middle', fill: '#FFFFFF', outline: { color: '#B84F00', width: 7 } }) +
    icon('red-apple', 164, 150, 96);
}

function build(out) {
  const dir = `${out}/ICON`;
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'pellaro.svg'), svgDoc(256, 256, mark()) + '\n');
  for (const n of SIZES) {
    png(path.join(dir, `pellaro-${n}.png`), n, n, `<g transform="scale(${n / 256})">${mark()}</g>`);
  }
}

module.exports = { build };

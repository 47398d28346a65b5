// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Letter tiles FACES/TILE_<letter>_{NORMAL,HL,PRESSED,DISABLED}.png, 41 x 41: a rounded
// gold tile with the capital and the small letter in white ("Aa").
const { png } = require('../lib/render');
const { linear, blur } = require('../lib/shapes');
const { text, width, capHeight } = require('../lib/text');

const STATES = {
  NORMAL: { top: '#FFD95A', bottom: '#E9A400', rim: '#A86E00', ink: '#7A4E00' },
  HL: { top: '#FFF68A', bottom: '#FFD000', rim: '#C79500', ink: '#8A5F00', glow: true },
  PRESSED: { top: '#F07A00', bottom: '#FFA640', rim: '#9A4A00', ink: '#7A3800', pressed: true },
  DISABLED: { top: '#DADADA', bottom: '#ABABAB', rim: '#8C8C8C', ink: '#7C7C7C' },
};

const SIZE = 41;
const MAX_TEXT = 31;   // widest lettering that still leaves a rim

function tile(letter, state) {
  const s = STATES[state];
  const d = s.pressed ? 1 : 0;
  const label = letter + letter.toLowerCase();
  const size = Math.min(21, MAX_TEXT / width(label, 'bold', 1));
  const baseline = 20.5 + capHeight('bold', size) / 2 + d;
  let svg = '<defs>' + linear('body', [[0, s.top], [1, s.bottom]]) +
    linear('gloss', [[0, '#FFFFFF', 0.7], [1, '#FFFFFF', 0]]) +
    linear('sink', [[0, '#5A2A00', 0.4], [0.3, '#5A2A00', 0]]) +
    blur('soft', 1) + '</defs>';
  if (s.glow) {
    svg += `<rect x="1.5" y="1.5" width="38" height="38" rx="8" fill="none" stroke="#FFF3A0" stroke-width="2.5" filter="url(#soft)"/>`;
  }
  if (!s.pressed) {
    svg += `<rect x="2" y="3" width="37" height="37" rx="8" fill="#6B4A00" opacity="0.3" filter="url(#soft)"/>`;
  }
  svg += `<rect x="2" y="${1.5 + d}" width="37" height="37" rx="8" fill="url(#body)"/>`;
  svg += s.pressed
    ? `<rect x="2" y="${1.5 + d}" width="37" height="37" rx="8" fill="url(#sink)"/>`
    : `<rect x="5" y="3" width="31" height="14" rx="6" fill="url(#gloss)"/>`;
  svg += text(label, { size, x: 20.5, y: baseline, anchor: 'middle', fill: '#FFFFFF',
    outline: { color: s.ink, width: 1.3 } });
  svg += `<rect x="2" y="${1.5 + d}" width="37" height="37" rx="8" fill="none" stroke="${s.rim}" stroke-width="1.4"/>`;
  return svg;
}

function build(out) {
  for (let c = 65; c <= 90; c++) {
    const letter = String.fromCharCode(c);
    for (const state of Object.keys(STATES)) {
      png(`${out}/FACES/TILE_${letter}_${state}.png`, SIZE, SIZE, tile(letter, state));
    }
  }
}

module.exports = { build };

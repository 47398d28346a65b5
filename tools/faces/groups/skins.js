// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Button skins: BITMAP/BTN{NORMAL,HL,PRESSED,DISABLED}.bmp (140 x 39, text buttons) and
// BITMAP/BTNSPEAKER{NORMAL,HL,PRESSED}.bmp (40 x 39, replay buttons with a speaker).
const { bmp } = require('../lib/render');
const { linear, blur } = require('../lib/shapes');
const { icon } = require('../lib/noto');
const palette = require('../lib/palette');

// Look of each state: body gradient (top, bottom), rim colour, glow and sink.
const STATES = {
  NORMAL: { top: '#FFFDF2', bottom: '#FFE29A', rim: '#E39A2D', rimWidth: 1.6, shadow: true },
  HL: { top: '#FFFFFF', bottom: '#FFF1A8', rim: '#FFB000', rimWidth: 2.2, shadow: true, glow: '#FFE066' },
  PRESSED: { top: '#F9C96A', bottom: '#FFEFC6', rim: '#B97816', rimWidth: 1.8, pressed: true },
  DISABLED: { top: '#F4F4F4', bottom: '#D9D9D9', rim: '#B0B0B0', rimWidth: 1.4, shadow: true, grey: true },
};

function face(w, h, state, content = () => '') {
  const s = STATES[state];
  const dy = s.pressed ? 1 : 0;
  const x = 1.5;
  const y = 1.5 + dy;
  const bw = w - 3;
  const bh = h - 4.5;
  const rx = Math.min(14, bh / 2);
  let svg = '<defs>' +
    linear('body', [[0, s.top], [1, s.bottom]]) +
    linear('gloss', [[0, '#FFFFFF', s.pressed ? 0.15 : 0.85], [1, '#FFFFFF', 0]]) +
    linear('sink', [[0, '#7A4A00', 0.35], [0.35, '#7A4A00', 0]]) +
    blur('soft', 1.2) + '</defs>';
  if (s.glow) {
    svg += `<rect x="${x}" y="${y}" width="${bw}" height="${bh}" rx="${rx}" fill="none" ` +
      `stroke="${s.glow}" stroke-width="3" filter="url(#soft)"/>`;
  }
  if (s.shadow) {
    svg += `<rect x="${x}" y="${y + 1.8}" width="${bw}" height="${bh}" rx="${rx}" ` +
      `fill="${s.grey ? '#BDBDBD' : '#D9A35A'}" opacity="0.45" filter="url(#soft)"/>`;
  }
  svg += `<rect x="${x}" y="${y}" width="${bw}" height="${bh}" rx="${rx}" fill="url(#body)"/>`;
  if (s.pressed) {
    svg += `<rect x="${x}" y="${y}" width="${bw}" height="${bh}" rx="${rx}" fill="url(#sink)"/>`;
  } else {
    svg += `<rect x="${x + 4}" y="${y + 1.6}" width="${bw - 8}" height="${bh * 0.42}" rx="${rx * 0.7}" fill="url(#gloss)"/>`;
  }
  svg += content(w, h, dy, s);
  svg += `<rect x="${x}" y="${y}" width="${bw}" height="${bh}" rx="${rx}" fill="none" ` +
    `stroke="${s.rim}" stroke-width="${s.rimWidth}"/>`;
  return svg;
}

function speaker(w, h, dy, s) {
  const size = 25;
  const g = icon('speaker-high-volume', (w - size) / 2, (h - 4.5 - size) / 2 + 1.5 + dy, size);
  return s.pressed ? `<g opacity="0.85">${g}</g>` : g;
}

function build(out) {
  for (const state of Object.keys(STATES)) {
    bmp(`${out}/BITMAP/BTN${state}.bmp`, 140, 39, face(140, 39, state), palette.matte);
  }
  for (const state of ['NORMAL', 'HL', 'PRESSED']) {
    bmp(`${out}/BITMAP/BTNSPEAKER${state}.bmp`, 40, 39, face(40, 39, state, speaker), palette.matte);
  }
}

module.exports = { build, face };

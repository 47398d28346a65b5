// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// The back of a match-pairs card, FACES/CARD_BACK.png, 139 x 121 (the card's size): a rounded
// blue card with a white rim, rows of little stars and dots, and a big friendly "?" in a
// white circle, like the cards on the pairs button of the main menu.
const { png } = require('../lib/render');
const { linear, radial, blur, starPoints, round } = require('../lib/shapes');
const { text } = require('../lib/text');
const { frameBlue } = require('../lib/palette');

const W = 139;
const H = 121;

// Stars and dots in offset rows across the card, fading towards the middle.
function pattern() {
  let svg = '';
  const step = 17;
  for (let row = 0; row * step < H + step; row++) {
    for (let col = 0; col * step < W + step; col++) {
      const x = col * step + (row % 2 ? step / 2 : 0) - 4;
      const y = row * step + 3;
      const star = (row + col) % 2 === 0;
      const dx = (x - W / 2) / (W / 2);
      const dy = (y - H / 2) / (H / 2);
      const op = round(Math.min(0.9, 0.45 + 0.45 * Math.hypot(dx, dy)));
      svg += star
        ? `<polygon points="${starPoints(x, y, 4.2, 0.45)}" fill="#FFE45C" opacity="${op}"/>`
        : `<circle cx="${round(x)}" cy="${round(y)}" r="1.7" fill="#FFFFFF" opacity="${op}"/>`;
    }
  }
  return svg;
}

function back() {
  const cx = W / 2;
  const cy = H / 2;
  let svg = '<defs>' + linear('body', [[0, '#5B8DF6'], [1, frameBlue]]) +
    radial('shine', [[0, '#FFFFFF', 0.35], [1, '#FFFFFF', 0]]) +
    linear('gloss', [[0, '#FFFFFF', 0.35], [1, '#FFFFFF', 0]]) +
    `<clipPath id="inside"><rect x="5" y="5" width="${W - 10}" height="${H - 10}" rx="8"/></clipPath>` +
    blur('soft', 1.5) + '</defs>';
  svg += `<rect x="1" y="1" width="${W - 2}" height="${H - 2}" rx="11" fill="#FFFFFF" stroke="#1B4F9C" stroke-width="1.5"/>`;
  svg += `<rect x="5" y="5" width="${W - 10}" height="${H - 10}" rx="8" fill="url(#body)"/>`;
  svg += `<g clip-path="url(#inside)">${pattern()}` +
    `<rect x="5" y="5" width="${W - 10}" height="${(H - 10) * 0.42}" rx="8" fill="url(#gloss)"/></g>`;
  svg += `<circle cx="${cx}" cy="${cy + 1.5}" r="30" fill="#0E2E6A" opacity="0.35" filter="url(#soft)"/>`;
  svg += `<circle cx="${cx}" cy="${cy}" r="29" fill="#FFFFFF"/>`;
  svg += `<circle cx="${cx}" cy="${cy}" r="25.5" fill="#FFF6C8" stroke="#FFD23F" stroke-width="2"/>`;
  svg += `<circle cx="${cx - 7}" cy="${cy - 9}" r="12" fill="url(#shine)"/>`;
  svg += text('?', { size: 44, x: cx, y: cy + 15.5, anchor: 'middle', fill: '#FF8A1F',
    outline: { color: '#9A3A00', width: 1.6 } });
  return svg;
}

function build(out) {
  png(`${out}/FACES/CARD_BACK.png`, W, H, back());
}

module.exports = { build };

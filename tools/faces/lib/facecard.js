// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// The 100 x 75 photo faces of the menu buttons: one scene, drawn in up to three states.
// HL is brighter with a warm glowing rim; PRESSED is darker and pushed in.
const { jpg } = require('./render');
const { linear, radial, blur } = require('./shapes');

const W = 100;
const H = 75;

// `scene` is SVG drawn in the 100 x 75 box; `sky` the two background colours (top, bottom).
function card(scene, sky, state) {
  let svg = '<defs>' + linear('sky', [[0, sky[0]], [1, sky[1]]]) +
    radial('glow', [[0, '#FFFFFF', 0.12], [0.55, '#FFFFFF', 0.04], [0.85, '#FFF2A0', 0], [1, '#FFE066', 0.35]], { r: 0.72 }) +
    linear('sink', [[0, '#3A2000', 0.45], [0.18, '#3A2000', 0]]) +
    linear('sinkLeft', [[0, '#3A2000', 0.35], [0.12, '#3A2000', 0]], { x2: 1, y2: 0 }) +
    blur('rim', 2.2) +
    // a little more light and colour for the highlighted face
    '<filter id="bright" color-interpolation-filters="sRGB"><feComponentTransfer><feFuncR type="linear" slope="1.06" intercept="0.04"/>' +
    '<feFuncG type="linear" slope="1.06" intercept="0.04"/><feFuncB type="linear" slope="1.03" intercept="0.02"/>' +
    '</feComponentTransfer></filter></defs>';
  const body = `<rect width="${W}" height="${H}" fill="url(#sky)"/>${scene}`;
  if (state === 'PRESSED') {
    svg += `<g transform="translate(51 38.5) scale(0.97) translate(-50 -37.5)">${body}</g>` +
      `<rect width="${W}" height="${H}" fill="#3A2000" opacity="0.16"/>` +
      `<rect width="${W}" height="${H}" fill="url(#sink)"/><rect width="${W}" height="${H}" fill="url(#sinkLeft)"/>` +
      `<rect x="0.75" y="0.75" width="${W - 1.5}" height="${H - 1.5}" fill="none" stroke="#8A5A10" stroke-width="1.5"/>`;
  } else if (state === 'HL') {
    svg += `<g filter="url(#bright)">${body}</g>` +
      `<rect width="${W}" height="${H}" fill="url(#glow)"/>` +
      `<rect x="2" y="2" width="${W - 4}" height="${H - 4}" rx="3" fill="none" stroke="#FFD23F" stroke-width="4" filter="url(#rim)"/>` +
      `<rect x="1" y="1" width="${W - 2}" height="${H - 2}" rx="2" fill="none" stroke="#FFB300" stroke-width="2"/>`;
  } else {
    svg += body + `<rect x="0.5" y="0.5" width="${W - 1}" height="${H - 1}" fill="none" stroke="#FFFFFF" stroke-opacity="0.7"/>`;
  }
  return svg;
}

function write(file, scene, sky, state) {
  jpg(file, W, H, card(scene, sky, state), 92);
}

// A white photo card with a soft shadow (x, y, w, h), for pictures inside a scene.
function photo(x, y, w, h, rx = 4) {
  return `<rect x="${x + 1}" y="${y + 1.6}" width="${w}" height="${h}" rx="${rx}" fill="#000000" opacity="0.18"/>` +
    `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${rx}" fill="#FFFFFF" stroke="#E2D6C0" stroke-width="0.8"/>`;
}

module.exports = { write, photo, W, H };

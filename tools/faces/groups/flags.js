// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Flag buttons FACES/FLAG_{BRITISH,AMERICAN,KOREAN}_{NORMAL,HL,PRESSED}.png, 160 x 110.
// Each flag is drawn from its construction sheet in its true proportions and centred on
// the button with a soft shadow; HL is lighter, PRESSED darker and pushed in.
const { png } = require('../lib/render');
const { linear, blur, starPoints, round } = require('../lib/shapes');

const W = 160;
const H = 110;

// Union Flag, 1:2, in a 60 x 30 box. The red saltire is counterchanged: in each quarter it
// lies on the clockwise side of the white diagonal (the `half` clip keeps those halves).
function unionFlag() {
  return {
    w: 60, h: 30,
    defs: '<clipPath id="uk-all"><rect width="60" height="30"/></clipPath>' +
      '<clipPath id="uk-half"><path d="M30,15 h30 v15 z v15 h-30 z h-30 v-15 z v-15 h30 z"/></clipPath>',
    body: '<g clip-path="url(#uk-all)">' +
      '<rect width="60" height="30" fill="#012169"/>' +
      '<path d="M0,0 L60,30 M60,0 L0,30" stroke="#FFFFFF" stroke-width="6"/>' +
      '<path d="M0,0 L60,30 M60,0 L0,30" clip-path="url(#uk-half)" stroke="#C8102E" stroke-width="4"/>' +
      '<path d="M30,0 v30 M0,15 h60" stroke="#FFFFFF" stroke-width="10"/>' +
      '<path d="M30,0 v30 M0,15 h60" stroke="#C8102E" stroke-width="6"/>' +
      '</g>',
  };
}

// Stars and Stripes, 10:19 (hoist 1): 13 stripes, canton 7 stripes high and 0.76 wide,
// 50 stars in 9 rows of 6 and 5 (row spacing 0.054, column spacing 0.063, diameter 0.0616).
function starsAndStripes() {
  const hoist = 100;
  const fly = 190;
  const stripe = hoist / 13;
  let body = `<rect width="${fly}" height="${hoist}" fill="#FFFFFF"/>`;
  for (let i = 0; i < 13; i += 2) {
    body += `<rect y="${round(i * stripe)}" width="${fly}" height="${round(stripe)}" fill="#B22234"/>`;
  }
  body += `<rect width="${0.76 * hoist}" height="${round(7 * stripe)}" fill="#3C3B6E"/>`;
  const r = 0.0616 * hoist / 2;
  for (let row = 0; row < 9; row++) {
    const y = 0.054 * hoist * (row + 1);
    const cols = row % 2 === 0 ? [1, 3, 5, 7, 9, 11] : [2, 4, 6, 8, 10];
    for (const c of cols) body += `<polygon points="${starPoints(0.063 * hoist * c, y, r)}" fill="#FFFFFF"/>`;
  }
  return { w: fly, h: hoist, defs: '', body };
}

// Taegukgi, 3:2 (height 2): the taeguk of diameter 1 in the middle, red above and blue
// below, split along the diagonal through geon and gon; the four trigrams lie on the
// diagonals, 1/4 diameter from the circle: geon (☰) top left, gam (☵) top right,
// ri (☲) bottom left, gon (☷) bottom right. Bars: 1/2 x 1/12, gaps 1/24.
function taegukgi() {
  const u = 100;               // one unit = half the hoist
  const w = 3 * u;
  const h = 2 * u;
  const cx = w / 2;
  const cy = h / 2;
  const D = u;                 // taeguk diameter
  const r = D / 2;
  const theta = Math.atan2(h, w);
  const ux = Math.cos(theta);
  const uy = Math.sin(theta);
  const red = '#CD2E3A';
  const blue = '#0047A0';
  const p = (d) => `${round(cx + ux * d)},${round(cy + uy * d)}`;
  let body = `<rect width="${w}" height="${h}" fill="#FFFFFF"/>`;
  body += `<circle cx="${cx}" cy="${cy}" r="${r}" fill="${blue}"/>`;
  // the half above the diagonal (sweep through the top) is red
  body += `<path d="M${p(-r)} A${r} ${r} 0 0 1 ${p(r)} Z" fill="${red}"/>`;
  body += `<circle cx="${round(cx - ux * r / 2)}" cy="${round(cy - uy * r / 2)}" r="${r / 2}" fill="${red}"/>`;
  body += `<circle cx="${round(cx + ux * r / 2)}" cy="${round(cy + uy * r / 2)}" r="${r / 2}" fill="${blue}"/>`;

  const bar = D / 12;
  const gap = D / 24;
  const len = D / 2;
  const near = r + D / 4;      // from the centre to the trigram's inner bar
  // trigram lines listed from the inner (circle side) bar outwards; true = whole bar
  const trigram = (angle, lines) => {
    let g = '';
    lines.forEach((whole, i) => {
      const y0 = near + i * (bar + gap);
      if (whole) {
        g += `<rect x="${round(-len / 2)}" y="${round(y0)}" width="${round(len)}" height="${round(bar)}"/>`;
      } else {
        const half = (len - gap) / 2;
        g += `<rect x="${round(-len / 2)}" y="${round(y0)}" width="${round(half)}" height="${round(bar)}"/>` +
          `<rect x="${round(gap / 2)}" y="${round(y0)}" width="${round(half)}" height="${round(bar)}"/>`;
      }
    });
    // drawn pointing down (+y) from the centre, then turned onto its diagonal
    return `<g transform="translate(${cx} ${cy}) rotate(${round(angle)})" fill="#000000">${g}</g>`;
  };
  const deg = (a) => a * 180 / Math.PI;
  const toward = (dx, dy) => deg(Math.atan2(dy, dx)) - 90;  // rotate +y onto (dx, dy)
  body += trigram(toward(-ux, -uy), [true, true, true]);     // geon, top left
  body += trigram(toward(ux, -uy), [false, true, false]);    // gam, top right
  body += trigram(toward(-ux, uy), [true, false, true]);     // ri, bottom left
  body += trigram(toward(ux, uy), [false, false, false]);    // gon, bottom right
  return { w, h, defs: '', body };
}

const FLAGS = { BRITISH: unionFlag, AMERICAN: starsAndStripes, KOREAN: taegukgi };

const STATES = {
  NORMAL: { shade: null, offset: 0, shadow: 2.2 },
  HL: { shade: ['#FFFFFF', 0.28], offset: 0, shadow: 2.6, glow: true },
  PRESSED: { shade: ['#000000', 0.22], offset: 2, shadow: 0.8 },
};

function face(flag, state) {
  const s = STATES[state];
  const f = flag();
  const maxW = 148;
  const maxH = 98;
  const scale = Math.min(maxW / f.w, maxH / f.h);
  const fw = f.w * scale;
  const fh = f.h * scale;
  const x = round((W - fw) / 2 + s.offset / 2);
  const y = round((H - fh) / 2 - 1 + s.offset / 2);
  let svg = `<defs>${f.defs}${blur('shadow', s.shadow)}${blur('glow', 3)}` +
    linear('sheen', [[0, '#FFFFFF', 0.22], [0.5, '#FFFFFF', 0], [1, '#000000', 0.08]], { x2: 1, y2: 1 }) +
    linear('inset', [[0, '#000000', 0.35], [0.12, '#000000', 0]]) + '</defs>';
  if (s.glow) {
    svg += `<rect x="${x - 2}" y="${y - 2}" width="${round(fw + 4)}" height="${round(fh + 4)}" rx="4" fill="#FFE680" filter="url(#glow)"/>`;
  }
  svg += `<rect x="${x + 1}" y="${y + 2.5 - s.offset / 2}" width="${round(fw)}" height="${round(fh)}" rx="3" ` +
    `fill="#000000" opacity="0.35" filter="url(#shadow)"/>`;
  svg += `<clipPath id="card"><rect x="${x}" y="${y}" width="${round(fw)}" height="${round(fh)}" rx="3"/></clipPath>`;
  svg += `<g clip-path="url(#card)"><g transform="translate(${x} ${y}) scale(${round(scale)})">${f.body}</g>`;
  svg += `<rect x="${x}" y="${y}" width="${round(fw)}" height="${round(fh)}" fill="url(#sheen)"/>`;
  if (s.shade) svg += `<rect x="${x}" y="${y}" width="${round(fw)}" height="${round(fh)}" fill="${s.shade[0]}" opacity="${s.shade[1]}"/>`;
  if (state === 'PRESSED') svg += `<rect x="${x}" y="${y}" width="${round(fw)}" height="${round(fh)}" fill="url(#inset)"/>`;
  svg += '</g>';
  svg += `<rect x="${x + 0.5}" y="${y + 0.5}" width="${round(fw - 1)}" height="${round(fh - 1)}" rx="3" fill="none" ` +
    `stroke="#000000" stroke-opacity="0.25"/>`;
  return svg;
}

function build(out) {
  for (const [name, flag] of Object.entries(FLAGS)) {
    for (const state of Object.keys(STATES)) {
      png(`${out}/FACES/FLAG_${name}_${state}.png`, W, H, face(flag, state));
    }
  }
}

module.exports = { build, FLAGS };

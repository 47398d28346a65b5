// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Window backgrounds DIALOG/{MAIN,WINDOW,MSGBOX,LANGUAGE}.jpg: warm paper with soft pastel
// shapes kept to the edges, so that black text and light-blue shadows read anywhere.
const { jpg } = require('../lib/render');
const { seeded, linear, radial, starPoints, heartPath, round } = require('../lib/shapes');

// Each background: size, paper tint, the big soft blobs in the corners (colour, corner,
// radius) and the colours of the small shapes along the edges.
const BACKGROUNDS = {
  MAIN: {
    w: 670, h: 560, seed: 11, tint: '#FFF3DC',
    blobs: [['#FFD8C2', 'tl', 150], ['#FFF0A8', 'tr', 120], ['#D9F0CF', 'bl', 130], ['#FFD3DE', 'br', 140]],
    confetti: ['#FFB8A0', '#FFD66E', '#A9DDA0', '#F7B0C8', '#C8B8F0'],
  },
  WINDOW: {
    w: 670, h: 560, seed: 23, tint: '#FFF6E0',
    blobs: [['#E2F3D6', 'tl', 120], ['#FFE3C8', 'tr', 135], ['#FFF1B0', 'bl', 120], ['#E6DDF7', 'br', 125]],
    confetti: ['#FFC79E', '#B9E3A8', '#F6C2D2', '#FFDF80'],
  },
  MSGBOX: {
    w: 527, h: 250, seed: 37, tint: '#FFF7DA',
    blobs: [['#FFE0C8', 'tl', 90], ['#D8F1CC', 'tr', 80], ['#FFD6E2', 'bl', 85], ['#FFEFA6', 'br', 95]],
    confetti: ['#FFB896', '#9FD88F', '#F5A9C1', '#FFD257'],
  },
  LANGUAGE: {
    w: 621, h: 539, seed: 53, tint: '#FBF7E6',
    blobs: [['#DDF1D4', 'tl', 140], ['#FFE6C6', 'tr', 120], ['#E6DEF6', 'bl', 125], ['#FFDCE4', 'br', 135]],
    confetti: ['#A7D99B', '#FFC48F', '#C7B6EE', '#F5B3C6'],
  },
};

function corner(c, w, h) {
  return { tl: [0, 0], tr: [w, 0], bl: [0, h], br: [w, h] }[c];
}

// Small shapes (dots, stars, hearts, rings) scattered in a band along the edges.
function confetti(bg) {
  const { w, h } = bg;
  const rnd = seeded(bg.seed);
  const band = 26;
  const count = Math.round((w + h) / 15);
  let svg = '';
  for (let i = 0; i < count; i++) {
    // pick a point in the edge band
    const side = Math.floor(rnd() * 4);
    const along = rnd();
    const depth = 5 + rnd() * (band - 5);
    const x = side === 0 ? along * w : side === 1 ? w - depth : side === 2 ? along * w : depth;
    const y = side === 0 ? depth : side === 1 ? along * h : side === 2 ? h - depth : along * h;
    const colour = bg.confetti[Math.floor(rnd() * bg.confetti.length)];
    const kind = rnd();
    const s = 2.5 + rnd() * 4;
    const op = round(0.55 + rnd() * 0.3);
    if (kind < 0.45) {
      svg += `<circle cx="${round(x)}" cy="${round(y)}" r="${round(s * 0.7)}" fill="${colour}" opacity="${op}"/>`;
    } else if (kind < 0.7) {
      svg += `<polygon points="${starPoints(x, y, s * 1.3, 0.45)}" fill="${colour}" opacity="${op}" ` +
        `transform="rotate(${round(rnd() * 60 - 30)} ${round(x)} ${round(y)})"/>`;
    } else if (kind < 0.85) {
      svg += `<path d="${heartPath(round(x), round(y), round(s))}" fill="${colour}" opacity="${op}"/>`;
    } else {
      svg += `<circle cx="${round(x)}" cy="${round(y)}" r="${round(s)}" fill="none" stroke="${colour}" ` +
        `stroke-width="1.6" opacity="${op}"/>`;
    }
  }
  return svg;
}

function background(bg) {
  const { w, h } = bg;
  let defs = linear('paper', [[0, '#FFFBF2'], [1, bg.tint]]);
  let blobs = '';
  bg.blobs.forEach(([colour, c, r], i) => {
    const [cx, cy] = corner(c, w, h);
    defs += radial(`blob${i}`, [[0, colour, 0.95], [0.7, colour, 0.75], [1, colour, 0]]);
    blobs += `<circle cx="${cx}" cy="${cy}" r="${r * 1.35}" fill="url(#blob${i})"/>`;
  });
  // a faint dotted grain gives the paper some life without competing with text
  defs += '<pattern id="grain" width="9" height="9" patternUnits="userSpaceOnUse">' +
    '<circle cx="2" cy="3" r="0.6" fill="#E9D8BC" opacity="0.45"/>' +
    '<circle cx="6.5" cy="7.5" r="0.5" fill="#E9D8BC" opacity="0.35"/></pattern>';
  return `<defs>${defs}</defs>` +
    `<rect width="${w}" height="${h}" fill="url(#paper)"/>` +
    `<rect width="${w}" height="${h}" fill="url(#grain)"/>` +
    blobs + confetti(bg) +
    `<rect x="6.5" y="6.5" width="${w - 13}" height="${h - 13}" rx="16" fill="none" ` +
    `stroke="#F2C98E" stroke-width="1.5" stroke-dasharray="7 5" opacity="0.8"/>`;
}

function build(out) {
  for (const [name, bg] of Object.entries(BACKGROUNDS)) {
    jpg(`${out}/DIALOG/${name}.jpg`, bg.w, bg.h, background(bg), 90);
  }
}

module.exports = { build };

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Words-menu subject faces FACES/SUBJ_<subject>_{NORMAL,HL,PRESSED}.jpg, 100 x 75:
// Noto emoji pictures grouped on a pastel ground.
const { write } = require('../lib/facecard');
const { icon } = require('../lib/noto');

// Ground strips: a soft hill or floor along the bottom of a scene.
const ground = (colour, y = 60) =>
  `<path d="M0 ${y} Q25 ${y - 6} 50 ${y} T100 ${y} V75 H0Z" fill="${colour}"/>`;

// A rainbow of six bands, centred at (cx, cy) with outer radius r.
function rainbow(cx, cy, r, band) {
  return ['#FF4B3E', '#FF9A1F', '#FFD93B', '#5CC85A', '#3FA2F7', '#8B67E8'].map((c, i) => {
    const rr = r - band * (i + 0.5);
    return `<path d="M${cx - rr} ${cy} A${rr} ${rr} 0 0 1 ${cx + rr} ${cy}" fill="none" stroke="${c}" stroke-width="${band + 0.3}"/>`;
  }).join('');
}

// Each subject: background colours (top, bottom), extra scenery, then the icons as
// [Noto name, x, y, size, rotation] drawn in order (later ones in front).
const SUBJECTS = {
  ANIMALS: {
    sky: ['#FFF1C4', '#FFE0A3'], extra: ground('#E9C77B', 62),
    icons: [['elephant', 54, 14, 44], ['giraffe', 2, 4, 46], ['lion', 26, 20, 50]],
  },
  COLORS: {
    sky: ['#FFFFFF', '#F1E9FF'], extra: rainbow(50, 58, 46, 5.5),
    icons: [['artist-palette', 6, 30, 44, -8], ['crayon', 56, 32, 38, 25]],
  },
  FRUIT: {
    sky: ['#FFE7D6', '#FFD1B8'],
    extra: '<ellipse cx="50" cy="60" rx="40" ry="9" fill="#B97A3E"/>' +
      '<path d="M10 58 Q50 88 90 58 Z" fill="#D99A55"/>',
    icons: [['grapes', 8, 18, 36, -15], ['banana', 56, 14, 38, 10], ['pineapple', 32, 0, 36],
      ['red-apple', 20, 30, 30], ['tangerine', 46, 30, 30], ['strawberry', 68, 36, 22, 15]],
  },
  GENERAL: {
    sky: ['#E6F4FF', '#FFF1DE'],
    icons: [['key', 4, 36, 32, -20], ['crown', 56, 4, 38, 8], ['soft-ice-cream', 30, 8, 46], ['egg', 64, 40, 28]],
  },
  MUSICAL: {
    sky: ['#FBE7FF', '#E4E8FF'],
    icons: [['musical-notes', 62, 2, 32], ['drum', 56, 34, 38], ['violin', 2, 6, 44, -10], ['guitar', 24, 12, 56]],
  },
  NATURAL: {
    sky: ['#CDEBFF', '#EAF6FF'], extra: rainbow(66, 66, 34, 4) + ground('#BDE3A8', 64),
    icons: [['volcano', 2, 28, 44], ['sun-behind-rain-cloud', 6, -2, 38], ['cloud-with-lightning', 60, 0, 30],
      ['snowflake', 76, 46, 20]],
  },
  PETS: {
    sky: ['#E6F8E0', '#FFF3D6'], extra: ground('#CFEAB8', 63),
    icons: [['tropical-fish', 66, 4, 30], ['rabbit', 68, 36, 32], ['cat', 36, 26, 40], ['dog', 0, 22, 46]],
  },
  SPORTS: {
    sky: ['#DFF5D8', '#BFE6A9'],
    extra: '<path d="M0 52 H100" stroke="#FFFFFF" stroke-width="1.5" opacity="0.8"/>',
    icons: [['tennis', 66, 6, 28], ['basketball', 6, 6, 36], ['baseball', 42, 4, 28], ['soccer-ball', 34, 32, 40]],
  },
  TRANSPORT: {
    sky: ['#D6EEFF', '#F2FAFF'],
    extra: '<rect y="60" width="100" height="15" fill="#9AA7B4"/><path d="M4 67.5 H96" stroke="#FFFFFF" stroke-width="1.4" stroke-dasharray="7 6"/>',
    icons: [['airplane', 54, -2, 40, -15], ['bus', 2, 24, 48], ['automobile', 48, 32, 42]],
  },
  VEGETABLES: {
    sky: ['#F1FFE0', '#E1F3C8'], extra: ground('#B8895A', 64),
    icons: [['ear-of-corn', 64, 4, 38, 15], ['eggplant', 2, 10, 40, -15], ['carrot', 26, 26, 42], ['broccoli', 50, 28, 40]],
  },
};

function scene(s) {
  return (s.extra || '') +
    s.icons.map(([name, x, y, size, rot = 0]) => icon(name, x, y, size, { rotate: rot })).join('');
}

function build(out) {
  for (const [key, s] of Object.entries(SUBJECTS)) {
    for (const state of ['NORMAL', 'HL', 'PRESSED']) {
      write(`${out}/FACES/SUBJ_${key}_${state}.jpg`, scene(s), s.sky, state);
    }
  }
}

module.exports = { build };

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Main-menu activity faces FACES/ACT_<activity>_{NORMAL,HL}.jpg, 100 x 75.
const { write, photo } = require('../lib/facecard');
const { icon } = require('../lib/noto');
const { text } = require('../lib/text');

// A toy block seen from the front-right: front square, top and side in lighter/darker tones.
function block(x, y, s, letter, [front, top, side]) {
  const d = s * 0.26;
  return `<polygon points="${x},${y} ${x + d},${y - d} ${x + s + d},${y - d} ${x + s},${y}" fill="${top}"/>` +
    `<polygon points="${x + s},${y} ${x + s + d},${y - d} ${x + s + d},${y + s - d} ${x + s},${y + s}" fill="${side}"/>` +
    `<rect x="${x}" y="${y}" width="${s}" height="${s}" fill="${front}"/>` +
    `<rect x="${x + 2.5}" y="${y + 2.5}" width="${s - 5}" height="${s - 5}" rx="3" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="1.2"/>` +
    text(letter, { size: s * 0.78, x: x + s / 2, y: y + s * 0.78, anchor: 'middle', fill: '#FFFFFF',
      outline: { color: side, width: 1 } });
}

// A playing card at (x, y), turned by `angle`; face-down shows a patterned back.
function playingCard(x, y, w, h, angle, content) {
  const cx = x + w / 2;
  const cy = y + h / 2;
  return `<g transform="rotate(${angle} ${cx} ${cy})">` +
    `<rect x="${x + 1}" y="${y + 2}" width="${w}" height="${h}" rx="4" fill="#000000" opacity="0.2"/>` +
    content + '</g>';
}

function cardBack(x, y, w, h) {
  let stars = '';
  for (let i = 0; i < 3; i++) {
    for (let j = 0; j < 4; j++) {
      stars += `<circle cx="${x + 6 + i * 8}" cy="${y + 6 + j * 9}" r="1.6" fill="#FFFFFF" opacity="0.6"/>`;
    }
  }
  return `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="4" fill="#4D7CF0" stroke="#FFFFFF" stroke-width="2"/>` +
    stars + text('?', { size: 22, x: x + w / 2, y: y + h / 2 + 8, anchor: 'middle', fill: '#FFE45C',
    outline: { color: '#2A4FB0', width: 1.2 } });
}

function cardFace(x, y, w, h, name) {
  return `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="4" fill="#FFFFFF" stroke="#F2A93B" stroke-width="2"/>` +
    icon(name, x + (w - 24) / 2, y + (h - 24) / 2, 24);
}

function pill(x, y, w, h, word, { fill = '#FFFFFF', ink = '#333333', rim = '#C9B89A' } = {}) {
  return `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${h / 2}" fill="${fill}" stroke="${rim}" stroke-width="1"/>` +
    text(word, { size: 11, x: x + w / 2, y: y + h / 2 + 4, anchor: 'middle', fill: ink });
}

function letterTile(x, y, s, letter) {
  if (!letter) {
    return `<rect x="${x}" y="${y}" width="${s}" height="${s + 2}" rx="3" fill="#FFFFFF" stroke="#F08A00" ` +
      `stroke-width="1.2" stroke-dasharray="2.5 1.8"/>` +
      `<rect x="${x + 4}" y="${y + s - 3}" width="${s - 8}" height="2" fill="#F08A00"/>`;
  }
  return `<rect x="${x}" y="${y}" width="${s}" height="${s + 2}" rx="3" fill="#FFC93C" stroke="#C88A00" stroke-width="1"/>` +
    text(letter, { size: 14, x: x + s / 2, y: y + s - 2, anchor: 'middle', fill: '#FFFFFF', outline: { color: '#9A6400', width: 1 } });
}

const ACTIVITIES = {
  // ABC blocks in a little pyramid
  ALPHABET: {
    sky: ['#DDF0FF', '#FFF4D6'],
    scene: () => `<rect x="0" y="66" width="100" height="9" fill="#E8C48A"/>` +
      block(15, 38, 28, 'A', ['#F25C54', '#FF8F87', '#C23F38']) +
      block(50, 38, 28, 'B', ['#3F8CFF', '#7DB1FF', '#2A62C4']) +
      block(33, 10, 28, 'C', ['#3DBE5F', '#78DA8F', '#27903F']),
  },
  // one card still face down, two turned cards that match
  PAIRS: {
    sky: ['#FDE2F0', '#E9E2FF'],
    scene: () => playingCard(7, 15, 28, 42, -10, cardBack(7, 15, 28, 42)) +
      playingCard(37, 13, 28, 42, 0, cardFace(37, 13, 28, 42, 'cat-face')) +
      playingCard(66, 16, 28, 42, 9, cardFace(66, 16, 28, 42, 'cat-face')) +
      `<circle cx="66" cy="12" r="7" fill="#3DBE5F" stroke="#FFFFFF" stroke-width="1.5"/>` +
      '<path d="M62.5 12.2 l2.4 2.5 l4.6 -5" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>',
  },
  // a picture with three words to choose from, the right one marked
  WORDS: {
    sky: ['#E0F7E6', '#FFF6D8'],
    scene: () => photo(5, 14, 44, 46) + icon('dog', 9, 19, 36) +
      pill(54, 10, 42, 16, 'cat') +
      pill(54, 30, 42, 16, 'dog', { fill: '#C9F2C9', ink: '#1E6B2A', rim: '#3DBE5F' }) +
      pill(54, 50, 42, 16, 'sun'),
  },
  // a picture over its word with letters missing: A _ P _ E
  PICANDWORDS: {
    sky: ['#FFF5C9', '#FFE3D3'],
    scene: () => photo(31, 3, 38, 38) + icon('red-apple', 34, 6, 32) +
      ['A', '', 'P', '', 'E'].map((l, i) => letterTile(7 + i * 18, 48, 16, l)).join(''),
  },
  // a pencil writing a letter on lined paper over its pale outline
  WRITEALONG: {
    sky: ['#FFFFFF', '#F3F7FF'],
    scene: () => {
      const lines = '<rect x="0" y="0" width="100" height="75" fill="#FFFFFF"/>' +
        '<path d="M0 14 H100 M0 58 H100" stroke="#8FB3F2" stroke-width="1"/>' +
        '<path d="M0 36 H100" stroke="#8FB3F2" stroke-width="0.9" stroke-dasharray="3 2.5"/>' +
        '<path d="M10 0 V75" stroke="#F29B9B" stroke-width="1"/>';
      const letter = (fill, outline) => text('Aa', { size: 58, x: 16, y: 58, fill, outline });
      return lines + letter('#DCE6F7') +
        '<clipPath id="written"><rect x="0" y="0" width="52" height="75"/></clipPath>' +
        `<g clip-path="url(#written)">${letter('#2870DB')}</g>` +
        icon('pencil', 48, 8, 40, { rotate: 10 });
    },
  },
};

function build(out) {
  for (const [name, a] of Object.entries(ACTIVITIES)) {
    for (const state of ['NORMAL', 'HL']) {
      write(`${out}/FACES/ACT_${name}_${state}.jpg`, a.scene(), a.sky, state);
    }
  }
}

module.exports = { build };

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Comic Neue lettering as SVG paths (outlines read by glyphs.py from the Debian font files).
const { execFileSync } = require('child_process');
const path = require('path');

const fonts = JSON.parse(execFileSync('/usr/bin/python3', [path.join(__dirname, 'glyphs.py')],
  { maxBuffer: 16 << 20 }).toString());

function font(face) {
  const f = fonts[face];
  if (!f) throw new Error(`no face "${face}"`);
  return f;
}

function advance(ch, face, size) {
  const f = font(face);
  const g = f.glyphs[ch] || f.glyphs['?'];
  return g.advance * size / f.unitsPerEm;
}

function width(str, face, size, spacing = 0) {
  let w = 0;
  for (const ch of str) w += advance(ch, face, size) + spacing;
  return str.length ? w - spacing : 0;
}

// Height of a capital letter above the baseline, in pixels.
function capHeight(face, size) { const f = font(face); return f.capHeight * size / f.unitsPerEm; }
function xHeight(face, size) { const f = font(face); return f.xHeight * size / f.unitsPerEm; }

// One glyph outline with its origin (baseline, left) at x, y.
function glyphPath(ch, face, size, x, y, attrs = '') {
  const f = font(face);
  const g = f.glyphs[ch] || f.glyphs['?'];
  if (!g.d) return '';
  const s = size / f.unitsPerEm;
  return `<path transform="translate(${r(x)} ${r(y)}) scale(${s} ${-s})" d="${g.d}" ${attrs}/>`;
}

// A line of text; anchor is start, middle or end. `outline` = {color, width} draws a
// rim under the letters (the stroke is given in pixels).
function text(str, { face = 'bold', size, x, y, anchor = 'start', fill = '#000', outline = null,
  spacing = 0, opacity = 1 }) {
  const w = width(str, face, size, spacing);
  let cx = anchor === 'middle' ? x - w / 2 : anchor === 'end' ? x - w : x;
  const s = size / font(face).unitsPerEm;
  let under = '';
  let over = '';
  for (const ch of str) {
    if (outline) {
      under += glyphPath(ch, face, size, cx, y, `fill="${outline.color}" stroke="${outline.color}" ` +
        `stroke-width="${r(2 * outline.width / s)}" stroke-linejoin="round"`);
    }
    over += glyphPath(ch, face, size, cx, y, `fill="${fill}"`);
    cx += advance(ch, face, size) + spacing;
  }
  const op = opacity !== 1 ? ` opacity="${opacity}"` : '';
  return `<g${op}>${under}${over}</g>`;
}

function r(v) { return Math.round(v * 1000) / 1000; }

module.exports = { text, width, advance, capHeight, xHeight, glyphPath };

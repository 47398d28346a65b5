// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// About-box logo FACES/LOGO.png, 550 x 106, transparent: "Pellaro" in bouncing coloured
// letters with an open picture book and an apple. The box shows the logo from x 174 of a
// 668 px wide window at y -15, beside its own title and description on the left; so the
// lettering keeps to x 140..494 and y 15..106 of the picture, where nothing covers it.
const { png } = require('../lib/render');
const { blur, starPoints } = require('../lib/shapes');
const { icon } = require('../lib/noto');
const { glyphPath, advance } = require('../lib/text');

const COLOURS = [['#F2413A', '#9E1A14'], ['#FF8C1A', '#A8500A'], ['#F5B800', '#9A6A00'], ['#3DBE5F', '#1F7A38'],
  ['#2F8CF0', '#1A5AA8'], ['#8B5CF0', '#5632A8'], ['#F25CA8', '#A8286A']];

function lettering(word, x0, baseline, size) {
  let x = x0;
  let shadow = '';
  let rim = '';
  let fill = '';
  [...word].forEach((ch, i) => {
    const [colour, dark] = COLOURS[i % COLOURS.length];
    const lift = i % 2 ? -3 : 2;
    const turn = i % 2 ? 5 : -5;
    const w = advance(ch, 'bold', size);
    const t = `transform="rotate(${turn} ${x + w / 2} ${baseline - size * 0.3})"`;
    const s = size / 1000;
    shadow += `<g ${t}>${glyphPath(ch, 'bold', size, x + 2, baseline + lift + 3, `fill="#5A3A00" opacity="0.35"`)}</g>`;
    rim += `<g ${t}>${glyphPath(ch, 'bold', size, x, baseline + lift,
      `fill="#FFFFFF" stroke="#FFFFFF" stroke-width="${10 / s}" stroke-linejoin="round"`)}` +
      `${glyphPath(ch, 'bold', size, x, baseline + lift, `fill="${dark}" stroke="${dark}" stroke-width="${4 / s}" stroke-linejoin="round"`)}</g>`;
    fill += `<g ${t}>${glyphPath(ch, 'bold', size, x, baseline + lift, `fill="${colour}"`)}` +
      // a small shine on each letter
      `<ellipse cx="${x + w * 0.32}" cy="${baseline + lift - size * 0.52}" rx="${size * 0.05}" ry="${size * 0.1}" ` +
      `fill="#FFFFFF" opacity="0.5" transform="rotate(25 ${x + w * 0.32} ${baseline + lift - size * 0.52})"/></g>`;
    x += w + 1;
  });
  return `<g filter="url(#soft)">${shadow}</g>${rim}${fill}`;
}

function logo() {
  return `<defs>${blur('soft', 1.5)}</defs>` +
    lettering('Pellaro', 150, 88, 80) +
    icon('open-book', 414, 40, 62, { rotate: -6 }) +
    icon('red-apple', 452, 18, 40, { rotate: 12 }) +
    `<polygon points="${starPoints(150, 28, 8)}" fill="#FFD23F" stroke="#E0A000" stroke-width="1"/>` +
    `<polygon points="${starPoints(404, 30, 6)}" fill="#7FC8FF" stroke="#3F8CE0" stroke-width="1"/>` +
    `<polygon points="${starPoints(488, 86, 5)}" fill="#FF9AC8" stroke="#D9508E" stroke-width="1"/>`;
}

function build(out) {
  png(`${out}/FACES/LOGO.png`, 550, 106, logo());
}

module.exports = { build };

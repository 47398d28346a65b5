// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Noto emoji icons (npm @iconify-json/noto, Apache-2.0) placed into a larger SVG.
const icons = require('@iconify-json/noto/icons.json');

let serial = 0;

function lookup(name) {
  let n = name;
  for (let i = 0; i < 4 && !icons.icons[n]; i++) {
    if (!icons.aliases[n]) break;
    n = icons.aliases[n].parent;
  }
  const icon = icons.icons[n];
  if (!icon) throw new Error(`no Noto icon "${name}"`);
  return { body: icon.body, w: icon.width || icons.width, h: icon.height || icons.height };
}

// Every placed copy gets its own ids, so gradients of two icons never clash.
function uniqueIds(body) {
  const tag = `n${++serial}_`;
  return body
    .replace(/id="([^"]+)"/g, (m, id) => `id="${tag}${id}"`)
    .replace(/url\(#([^)]+)\)/g, (m, id) => `url(#${tag}${id})`)
    .replace(/href="#([^"]+)"/g, (m, id) => `href="#${tag}${id}"`);
}

// The icon `name` drawn in the square (x, y, size); rotate in degrees about its centre.
function icon(name, x, y, size, { rotate = 0, opacity = 1 } = {}) {
  const { body, w, h } = lookup(name);
  const c = size / 2;
  const tr = rotate ? ` transform="rotate(${rotate} ${x + c} ${y + c})"` : '';
  const op = opacity !== 1 ? ` opacity="${opacity}"` : '';
  return `<g${tr}${op}><svg x="${x}" y="${y}" width="${size}" height="${size}" viewBox="0 0 ${w} ${h}">` +
    `${uniqueIds(body)}</svg></g>`;
}

// The icon's SVG body and view box, for a stand-alone file.
function standalone(name) { return lookup(name); }

module.exports = { icon, standalone, uniqueIds };

#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the word photos resources/CUSTOM/<NAME>.jpg (300 x 225, progressive JPEG).
//
// Every photo is a card: a pastel gradient, a white disc with a soft shadow, and on the disc
// one or more Noto emoji icons (pinned in package.json) or pictures drawn for this program
// (drawn/*.svg, which may place Noto icons among their own shapes). words.tsv says, per word,
// which pictures go where and how they are recoloured. The card is written as SVG, rendered by rsvg-convert and encoded by
// ImageMagick; nothing depends on time or randomness, so a rerun gives the same bytes.
//
// Usage: node make-photos.js [--out DIR] [NAME ...]   (default DIR: ../../resources/CUSTOM)
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const HERE = __dirname;
const SETS = {
  noto: '@iconify-json/noto',
};
const W = 300, H = 225;
// The stage is the square on the disc in which items are placed; item coordinates are percent.
const STAGE = { x: 55, y: 17.5, size: 190 };
const DISC = { cx: 150, cy: 112.5, r: 104 };

// Warm pastel pairs for the card background, picked by what the card shows, so that words
// with the same picture (AUBERGINE and EGGPLANT) get the same card.
const BACKGROUNDS = [
  ['#ffe3c8', '#ffc9b0'], ['#fff1bf', '#ffd8a8'], ['#ffd9e4', '#ffc0cf'], ['#e2f5d6', '#c7ebb5'],
  ['#d8ecfb', '#bcdcf5'], ['#ece0fb', '#d8c6f5'], ['#fde6d0', '#f9cfd6'], ['#dff4ee', '#c4e9e0'],
];

// ---------------------------------------------------------------------------------------------
// Icon sources

const setCache = {};
function iconSet(prefix) {
  if (!SETS[prefix]) throw new Error(`unknown icon set ${prefix}`);
  if (!setCache[prefix]) {
    setCache[prefix] = JSON.parse(fs.readFileSync(require.resolve(`${SETS[prefix]}/icons.json`, { paths: [HERE] }), 'utf8'));
  }
  return setCache[prefix];
}

// Returns { body, box: [left, top, width, height] } of an icon of an iconify set.
function iconifyIcon(prefix, name) {
  const set = iconSet(prefix);
  let icon = set.icons[name];
  let alias = null;
  if (!icon && set.aliases && set.aliases[name]) {
    alias = set.aliases[name];
    icon = set.icons[alias.parent];
  }
  if (!icon) throw new Error(`icon ${prefix}:${name} not found`);
  const merged = Object.assign({}, icon, alias || {});
  const width = merged.width || set.width || 16;
  const height = merged.height || set.height || 16;
  let body = icon.body;
  if (merged.hFlip) body = `<g transform="translate(${width} 0) scale(-1 1)">${body}</g>`;
  return { body, box: [merged.left || 0, merged.top || 0, width, height] };
}

// A picture drawn for this program: a standalone SVG file with a viewBox. It may place emoji
// icons among its own shapes with `<icon ref="noto:NAME" x=".." y=".." width=".." height=".."
// [recolour="FROM-TO>#rrggbb!..."] [flip="1"] [box="x y w h"]/>`: the icon's viewBox (or the
// part `box` names) fills that box.
function drawnIcon(name) {
  const text = fs.readFileSync(path.join(HERE, 'drawn', `${name}.svg`), 'utf8');
  const open = text.match(/<svg\b[^>]*>/);
  const viewBox = open[0].match(/viewBox="([^"]+)"/)[1].trim().split(/[\s,]+/).map(Number);
  let count = 0;
  const body = text.slice(open.index + open[0].length, text.lastIndexOf('</svg>'))
    .replace(/<icon\b((?:[^>"]|"[^"]*")*)\/>/g, (_, attrs) => {
      const attr = (key) => (attrs.match(new RegExp(`\\b${key}="([^"]*)"`)) || [])[1];
      const [prefix, iconName] = attr('ref').split(':');
      const icon = iconifyIcon(prefix, iconName);
      const rules = attr('recolour') ? attr('recolour').split('!').map(parseRule) : [];
      let inner = uniqueIds(recolour(icon.body, rules), `${name.replace(/\W/g, '')}${count++}`);
      const [left, top, width] = icon.box;
      if (attr('flip') === '1') inner = `<g transform="translate(${2 * left + width} 0) scale(-1 1)">${inner}</g>`;
      const box = attr('box') || icon.box.join(' ');
      return `<svg x="${attr('x')}" y="${attr('y')}" width="${attr('width')}" height="${attr('height')}" viewBox="${box}">${inner}</svg>`;
    });
  return { body, box: viewBox, composed: count > 0 };
}

// The square around what an icon really draws (icons leave margins of different sizes), so
// that an item's size is the size of the picture itself.
function contentBox(icon) {
  const px = 256;
  const [left, top, width, height] = icon.box;
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${px}" height="${px}" viewBox="${icon.box.join(' ')}">${icon.body}</svg>`;
  const png = execFileSync('rsvg-convert', ['--format', 'png'], { input: svg, maxBuffer: 64 << 20 });
  const trim = execFileSync('convert', ['png:-', '-format', '%@', 'info:'], { input: png }).toString();
  const m = trim.match(/(\d+)x(\d+)\+(\d+)\+(\d+)/);
  if (!m) return icon.box;
  const [w, h, x, y] = m.slice(1).map(Number);
  const sx = width / px, sy = height / px;
  const side = Math.max(w * sx, h * sy);
  const cx = left + (x + w / 2) * sx, cy = top + (y + h / 2) * sy;
  return [cx - side / 2, cy - side / 2, side, side].map((v) => Number(v.toFixed(3)));
}

function loadIcon(ref) {
  const [prefix, name] = ref.split(':');
  const icon = prefix === 'draw' ? drawnIcon(name) : iconifyIcon(prefix, name);
  return { body: icon.body, box: contentBox(icon), gloss: prefix === 'draw' && !icon.composed };
}

// ---------------------------------------------------------------------------------------------
// Colours

function hexToRgb(hex) {
  let h = hex.slice(1);
  if (h.length === 3) h = h.split('').map((c) => c + c).join('');
  return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16) / 255);
}
function rgbToHex(rgb) {
  return '#' + rgb.map((v) => Math.round(Math.min(1, Math.max(0, v)) * 255).toString(16).padStart(2, '0')).join('');
}
function rgbToHsl([r, g, b]) {
  const max = Math.max(r, g, b), min = Math.min(r, g, b);
  const l = (max + min) / 2;
  if (max === min) return [0, 0, l];
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  let h;
  if (max === r) h = (g - b) / d + (g < b ? 6 : 0);
  else if (max === g) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  return [h * 60, s, l];
}
function hslToRgb([h, s, l]) {
  const k = (n) => (n + h / 30) % 12;
  const a = s * Math.min(l, 1 - l);
  const f = (n) => l - a * Math.max(-1, Math.min(k(n) - 3, Math.min(9 - k(n), 1)));
  return [f(0), f(8), f(4)];
}

// A recolour rule "FROM-TO>#target" moves every colour whose hue lies in FROM..TO degrees (and
// that is not grey) onto the target's hue and saturation, keeping its shading around the
// target's lightness. "all>#target" takes every colour, greys included (black shoe, white cup).
function parseRule(text) {
  const m = text.match(/^(all|(\d+)-(\d+))>(#[0-9a-fA-F]{6})$/);
  if (!m) throw new Error(`bad recolour rule ${text}`);
  return { all: m[1] === 'all', from: Number(m[2]), to: Number(m[3]), target: rgbToHsl(hexToRgb(m[4])) };
}
function hueIn(h, from, to) {
  return from <= to ? h >= from && h <= to : h >= from || h <= to;
}
function recolour(body, rules) {
  if (!rules.length) return body;
  // Shading is kept relative to the mean lightness of the colours a rule takes.
  const colours = [...new Set(body.match(/#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b/g) || [])];
  const taken = rules.map((rule) => colours.filter((c) => {
    const [h, s] = rgbToHsl(hexToRgb(c));
    return rule.all || (s > 0.12 && hueIn(h, rule.from, rule.to));
  }));
  const map = {};
  rules.forEach((rule, i) => {
    const ls = taken[i].map((c) => rgbToHsl(hexToRgb(c))[2]);
    const mean = ls.reduce((a, b) => a + b, 0) / (ls.length || 1);
    for (const c of taken[i]) {
      if (map[c.toLowerCase()]) continue;
      const [, , l] = rgbToHsl(hexToRgb(c));
      const [th, ts, tl] = rule.target;
      const nl = Math.min(0.97, Math.max(0.03, tl + (l - mean) * 0.7));
      map[c.toLowerCase()] = rgbToHex(hslToRgb([th, ts, nl]));
    }
  });
  return body.replace(/#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b/g, (c) => map[c.toLowerCase()] || c);
}

// ---------------------------------------------------------------------------------------------
// Card

// Light from the upper left: a soft highlight inside the upper-left edges of a drawn picture
// and a soft shade inside its lower-right edges, as the emoji art is shaded.
const GLOSS = `<filter id="gloss" x="-5%" y="-5%" width="110%" height="110%" color-interpolation-filters="sRGB">
<feGaussianBlur in="SourceAlpha" stdDeviation="3.2" result="blur"/>
<feOffset in="blur" dx="-2.6" dy="-2.6" result="up"/>
<feComposite in="SourceAlpha" in2="up" operator="out" result="shadeArea"/>
<feOffset in="blur" dx="2.2" dy="2.2" result="down"/>
<feComposite in="SourceAlpha" in2="down" operator="out" result="lightArea"/>
<feFlood flood-color="#2a1a10" flood-opacity="0.30"/><feComposite in2="shadeArea" operator="in" result="shade"/>
<feFlood flood-color="#ffffff" flood-opacity="0.45"/><feComposite in2="lightArea" operator="in" result="light"/>
<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/><feMergeNode in="light"/></feMerge>
<feComposite in2="SourceAlpha" operator="in"/>
</filter>`;

// Gives the ids inside one placed icon a unique prefix, so that icons placed together keep
// their own gradients and clip paths.
function uniqueIds(body, tag) {
  return body
    .replace(/\bid="([^"]+)"/g, (_, id) => `id="${tag}${id}"`)
    .replace(/url\(#([^)]+)\)/g, (_, id) => (id === 'gloss' ? 'url(#gloss)' : `url(#${tag}${id})`))
    .replace(/href="#([^"]+)"/g, (_, id) => `href="#${tag}${id}"`);
}

// An item: "set:name@x,y,size,rotate!rule!rule": x, y the centre of the picture and size its
// larger side, in percent of the stage; rotate in degrees.
// A fifth number 1 mirrors the picture; the rule "!round" clips it to a circle (scenes).
function parseItem(text) {
  const [head, ...rules] = text.trim().split('!');
  const [ref, place] = head.split('@');
  const [x = 50, y = 50, size = 72, rotate = 0, flip = 0] = (place ? place.split(',') : []).map(Number);
  const round = rules.includes('round');
  return { ref, x, y, size, rotate, flip: flip === 1, round, rules: rules.filter((r) => r !== 'round').map(parseRule) };
}

function placeItem(item, index) {
  const icon = loadIcon(item.ref);
  const body = uniqueIds(recolour(icon.body, item.rules), `i${index}`);
  // Pictures drawn for this program get the soft light and shade of the emoji art around them.
  const gloss = icon.gloss ? ' filter="url(#gloss)"' : '';
  const size = (item.size / 100) * STAGE.size;
  const cx = STAGE.x + (item.x / 100) * STAGE.size;
  const cy = STAGE.y + (item.y / 100) * STAGE.size;
  const [left, top, side] = icon.box;
  let inner = item.flip ? `<g transform="translate(${2 * left + side} 0) scale(-1 1)">${body}</g>` : body;
  if (item.round) {
    inner = `<clipPath id="i${index}round"><circle cx="${left + side / 2}" cy="${top + side / 2}" r="${side / 2}"/></clipPath>`
      + `<g clip-path="url(#i${index}round)">${inner}</g>`;
  }
  const svg = `<svg x="${-size / 2}" y="${-size / 2}" width="${size}" height="${size}" viewBox="${icon.box.join(' ')}">${inner}</svg>`;
  const rotate = item.rotate ? ` rotate(${item.rotate})` : '';
  return `<g transform="translate(${cx.toFixed(2)} ${cy.toFixed(2)})${rotate}"${gloss}>${svg}</g>`;
}

function background(key) {
  let sum = 0;
  for (const ch of key) sum = (sum * 31 + ch.charCodeAt(0)) % 9973;
  return BACKGROUNDS[sum % BACKGROUNDS.length];
}

function cardSvg(key, entries) {
  const [top, bottom] = background(key);
  // "disc:#rrggbb" tints the disc, for white things that would vanish on white.
  const tint = entries.find((e) => e.ref.startsWith('disc:'));
  const discColour = tint ? tint.ref.slice(5) : '#ffffff';
  const items = entries.filter((e) => !e.ref.startsWith('disc:'));
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">
<defs>
<linearGradient id="bg" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>
<radialGradient id="disc" cx="0.45" cy="0.4" r="0.65"><stop offset="0.7" stop-color="${discColour}"/><stop offset="1" stop-color="${discColour}" stop-opacity="0.88"/></radialGradient>
<filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="5"/></filter>
${GLOSS}
</defs>
<rect width="${W}" height="${H}" fill="url(#bg)"/>
<circle cx="${DISC.cx + 2}" cy="${DISC.cy + 5}" r="${DISC.r}" fill="#7a5a48" opacity="0.28" filter="url(#soft)"/>
<circle cx="${DISC.cx}" cy="${DISC.cy}" r="${DISC.r}" fill="url(#disc)"/>
${items.map(placeItem).join('\n')}
</svg>
`;
}

function render(svg, out) {
  const png = execFileSync('rsvg-convert', ['--format', 'png'], { input: svg, maxBuffer: 64 << 20 });
  execFileSync('convert', ['png:-', '-background', 'white', '-flatten', '-strip', '-interlace', 'Plane',
    '-sampling-factor', '1x1', '-quality', '92', out], { input: png });
}

// ---------------------------------------------------------------------------------------------

function readWords() {
  const lines = fs.readFileSync(path.join(HERE, 'words.tsv'), 'utf8').split('\n');
  const words = [];
  for (const line of lines.slice(1)) {
    if (!line.trim() || line.startsWith('#')) continue;
    const [name, items] = line.split('\t');
    words.push({ name, pictures: items, items: items.split(' + ').map(parseItem) });
  }
  return words;
}

function main() {
  const args = process.argv.slice(2);
  let out = path.resolve(HERE, '../../resources/CUSTOM');
  const oi = args.indexOf('--out');
  if (oi >= 0) { out = path.resolve(args[oi + 1]); args.splice(oi, 2); }
  const svgDir = args.indexOf('--svg') >= 0 ? (args.splice(args.indexOf('--svg'), 1), true) : false;
  fs.mkdirSync(out, { recursive: true });
  const wanted = new Set(args.map((a) => a.toUpperCase()));
  for (const word of readWords()) {
    if (wanted.size && !wanted.has(word.name)) continue;
    const svg = cardSvg(word.pictures, word.items);
    if (svgDir) fs.writeFileSync(path.join(out, `${word.name}.svg`), svg);
    render(svg, path.join(out, `${word.name}.jpg`));
  }
}

main();

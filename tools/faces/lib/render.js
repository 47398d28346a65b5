// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Turns SVG text into the committed picture formats. rsvg-convert rasterises,
// ImageMagick encodes; -strip and the excluded PNG time chunks keep reruns byte-identical.
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

function svgDoc(w, h, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">${body}</svg>`;
}

function rasterise(svg, w, h) {
  return execFileSync('rsvg-convert', ['-w', String(w), '-h', String(h), '-f', 'png'],
    { input: svg, maxBuffer: 64 << 20 });
}

// `format` is an ImageMagick output prefix such as "PNG32:" or "" (taken from the file name).
function encode(png, args, file, format = '') {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  execFileSync('convert', ['png:-', ...args, format + file], { input: png, maxBuffer: 64 << 20 });
}

const PNG_ARGS = ['-strip', '-define', 'png:exclude-chunks=date,time'];

// PNG with alpha.
function png(file, w, h, body) {
  encode(rasterise(svgDoc(w, h, body), w, h), PNG_ARGS, file, 'PNG32:');
}

// Baseline (sequential) JPEG on white: decoded in one pass, several times faster than a
// progressive one, which matters for the pictures the program shows as it starts and as each
// window opens (only the word photos are progressive; tools/photos makes those).
function jpg(file, w, h, body, quality = 92) {
  encode(rasterise(svgDoc(w, h, body), w, h),
    ['-background', 'white', '-flatten', '-strip', '-interlace', 'None',
      '-sampling-factor', '1x1', '-quality', String(quality)], file);
}

// 24-bit Windows bitmap without alpha; transparent parts become `matte`.
function bmp(file, w, h, body, matte) {
  encode(rasterise(svgDoc(w, h, body), w, h),
    ['-background', matte, '-flatten', '-strip', '-type', 'TrueColor'], file, 'BMP3:');
}

module.exports = { svgDoc, rasterise, png, jpg, bmp, PNG_ARGS };

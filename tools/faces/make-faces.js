// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Generates every interface picture and font under resources/ (word photos excepted).
// Usage: node make-faces.js [group ...]   (no group = all groups)
const path = require('path');

const GROUPS = {
  backgrounds: './groups/backgrounds',
  skins: './groups/skins',
  tiles: './groups/tiles',
  activities: './groups/activities',
  subjects: './groups/subjects',
  flags: './groups/flags',
  icon: './groups/icon',
  logo: './groups/logo',
  cursor: './groups/cursor',
  cardback: './groups/cardback',
  fonts: './groups/fonts',
};

const out = path.resolve(__dirname, '../../resources');
const wanted = process.argv.slice(2);
for (const name of wanted.length ? wanted : Object.keys(GROUPS)) {
  if (!GROUPS[name]) throw new Error(`unknown group "${name}"; groups: ${Object.keys(GROUPS).join(' ')}`);
  process.stdout.write(`${name}\n`);
  require(GROUPS[name]).build(out);
}

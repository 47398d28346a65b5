// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Colours shared by several picture groups.
module.exports = {
  paper: '#FFF7E8',        // warm paper of the window backgrounds
  paperEdge: '#FFF1DD',
  matte: '#FFF4E2',        // what the skin bitmaps show outside their rounded corners
  caption: '#C00000',      // button caption colour of the program
  titleShadow: '#C2D8FC',  // light-blue title shadows
  frameBlue: '#2870DB',
};

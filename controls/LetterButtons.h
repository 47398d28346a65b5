// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 26 letter tiles ("Aa" to "Zz") that the alphabet, write-along and pictures-and-words
// forms share: two rows of 13 in the same columns, each button's Tag its capital letter.

#include <QVector>

class picbtn;
class QWidget;

// Creates btnpLETTERS(0..25) on `form`: A to M at `firstRowTop`, N to Z at `secondRowTop` (twips).
QVector<picbtn*> makeLetterButtons(QWidget* form, int firstRowTop, int secondRowTop);

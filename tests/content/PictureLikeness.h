// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How alike two word photos look to a child, judged by their outlines rather than their colours.
//
// The likeness is computed on what is drawn on the white disc of a photo card (the square of
// the card's stage, with the disc's own rim masked off): greyscale, scaled to 64 x 64, Sobel
// gradients, and per 8 x 8 cell a histogram of the gradient orientation in 9 bins over 0..180
// degrees (a dark-to-light edge counts as the same edge as a light-to-dark one), weighted by
// the square root of the gradient strength. A recolour changes the strength of the edges but
// hardly their place or direction, so a recoloured copy keeps almost the same histograms.
// The distance of two photos is 1 minus the correlation of their histograms: 0 for the same
// outline, about 1 for unrelated ones.

#include <QImage>
#include <QList>

using OutlineFeatures = QList<double>;

// The orientation histograms of a photo card (any size; it is scaled to 300 x 225 first);
// empty for a null image.
OutlineFeatures photoOutline(const QImage& card);

// 1 - the correlation of two outlines (0 .. 2); 1 when either has no edges at all.
double outlineDistance(const OutlineFeatures& a, const OutlineFeatures& b);

// Average difference of two photo cards in colour, per channel, 0 .. 255, on the cards scaled
// to 75 x 56: 0 for the same picture, also after another JPEG encoding; 255 when either is null.
double colourDifference(const QImage& a, const QImage& b);

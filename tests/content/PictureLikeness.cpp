// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureLikeness.h"

#include <QtMath>
#include <array>
#include <cmath>

namespace {

// The stage rectangle and disc measurements below hold only for a card of this size, so pictures
// pass through card() before any of them is used.
constexpr QSize kCardSize(300, 225);
// The stage on the disc where the pictures are placed, and the disc's centre and rim, in pixels
// of the card.
constexpr QRect kStage(55, 17, 190, 190);
constexpr double kDiscCentreX = 150.0, kDiscCentreY = 112.5, kInnerRadius = 97.0;

constexpr int kGrid = 64; // the stage is scaled to kGrid x kGrid
constexpr int kCell = 8; // pixels per cell side
constexpr int kBins = 9; // orientation bins over 0..180 degrees
constexpr int kCells = kGrid / kCell;

// Stretches without keeping the aspect ratio, so a picture of other proportions is distorted but
// still fills the whole card.
QImage card(const QImage& image)
{
    QImage card =
        image.size() == kCardSize ? image : image.scaled(kCardSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return card.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Builds a histogram of edge directions for each cell of the stage: 8 x 8 cells of 9 bins give 576
// values. A null photo gives an empty list, which outlineDistance() turns into 1.0.
OutlineFeatures photoOutline(const QImage& photo)
{
    if (photo.isNull())
        return {};
    const QImage stage = card(photo)
                             .copy(kStage)
                             .scaled(kGrid, kGrid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    std::array<double, kGrid * kGrid> grey {};
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            const QRgb p = stage.pixel(x, y);
            grey[y * kGrid + x] = 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
        }
    // Coordinates are clamped, so the 3 x 3 gradient below can read past the border and gets the
    // nearest edge pixel.
    const auto at = [&](int x, int y) { return grey[qBound(0, y, kGrid - 1) * kGrid + qBound(0, x, kGrid - 1)]; };

    OutlineFeatures features(kCells * kCells * kBins, 0.0);
    // Card pixels per grid pixel, 190 / 64 = 2.97, which takes grid positions back to card
    // coordinates for the rim test.
    const double scale = double(kStage.width()) / kGrid;
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            // Leave out the disc's rim (and the card outside it) in the stage's corners.
            const double cx = kStage.x() + (x + 0.5) * scale - kDiscCentreX;
            const double cy = kStage.y() + (y + 0.5) * scale - kDiscCentreY;
            if (cx * cx + cy * cy > kInnerRadius * kInnerRadius)
                continue;
            const double gx = (at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1))
                - (at(x - 1, y - 1) + 2 * at(x - 1, y) + at(x - 1, y + 1));
            const double gy = (at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1))
                - (at(x - 1, y - 1) + 2 * at(x, y - 1) + at(x + 1, y - 1));
            // The square root damps strong edges: a gradient 100 times larger weighs only 10 times
            // more.
            const double strength = std::sqrt(std::hypot(gx, gy));
            if (strength == 0.0)
                continue;
            // Opposite gradients count as one direction, so dark-to-light and light-to-dark edges
            // match.
            double angle = std::atan2(gy, gx);
            if (angle < 0)
                angle += M_PI;
            // Shared between the two nearest bins, so that a small turn moves weight smoothly.
            const double position = angle / M_PI * kBins - 0.5;
            // Bin centres lie at half steps: 45 degrees gives position 1.75, so bin 1 gets a
            // quarter of the weight and bin 2 the rest. Near 0 degrees low is -1, and adding kBins
            // before the remainder wraps it to bin 8.
            const int low = int(std::floor(position));
            const double part = position - low;
            const int base = ((y / kCell) * kCells + x / kCell) * kBins;
            features[base + (low + kBins) % kBins] += strength * (1.0 - part);
            features[base + (low + 1) % kBins] += strength * part;
        }
    return features;
}

// One minus the correlation of the two lists: 0 for the same pattern, 1 for unrelated ones, up to
// 2 for opposite ones. Overall edge strength cancels out.
double outlineDistance(const OutlineFeatures& a, const OutlineFeatures& b)
{
    if (a.size() != b.size() || a.isEmpty())
        return 1.0;
    const qsizetype n = a.size();
    double meanA = 0, meanB = 0;
    for (qsizetype i = 0; i < n; ++i) {
        meanA += a[i];
        meanB += b[i];
    }
    meanA /= n;
    meanB /= n;
    double ab = 0, aa = 0, bb = 0;
    for (qsizetype i = 0; i < n; ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    // A list without variation, such as all zeros from a plain stage, would make the division
    // below 0 / 0.
    if (aa == 0 || bb == 0)
        return 1.0;
    return 1.0 - ab / std::sqrt(aa * bb);
}

// Mean difference per colour channel over the whole card, from 0 to 255; a null image counts as
// the maximum.
double colourDifference(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull())
        return 255.0;
    // About a quarter of the card's size each way, so fine detail is averaged out before
    // comparing.
    const QSize small(75, 56);
    const QImage x = card(a).scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = card(b).scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int j = 0; j < small.height(); ++j)
        for (int i = 0; i < small.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // A difference of 30 in red alone at every pixel gives 10.
    return sum / (3.0 * small.width() * small.height());
}

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The white box in which a lesson shows its word photo, from the box's top-left corner.

#include <QLabel>

class PhotoBox : public QLabel {
    Q_OBJECT
public:
    PhotoBox(QWidget* parent, const QString& objectName, const QRect& geometry);

    // Shows the photo of `word` (named without its blanks: "Black shoe" shows BLACKSHOE) and
    // takes the photo's size. A photo that cannot be shown leaves the box as it was.
    // What a screen reader calls the photo is given apart: a photo whose word the learner is to
    // find must not give the answer away.
    void showWordPhoto(const QString& word);
    // Names the photo by its word, as the learner sees it spelled ("Tropical Fish"): where the
    // word is shown beside it, or once it has been found.
    void nameByWord(const QString& word);
    // Names the photo for its role ("Picture to name", in the interface language) while its word
    // is the question.
    void nameAsQuestion();

    // Places `counter`, a label inside this box, at its designed place `designed` (pixels): a
    // text too long to end there moves left, keeping its right edge `margin` inside the box.
    void placeCounter(QLabel* counter, const QPoint& designed, int margin) const;
};

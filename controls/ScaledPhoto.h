// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A photo stretched over a label's contents (a photo in a dialog, on a card, the About box's
// logo). A plain QLabel would draw an enlarged copy of the picture it made at its own size; this
// one draws the picture again from its full resolution at the size it is drawn, so it stays sharp
// when the window is drawn scaled (full screen). At the designed size it looks as the QLabel does.

#include <QLabel>

class ScaledPhoto : public QLabel {
    Q_OBJECT
public:
    explicit ScaledPhoto(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

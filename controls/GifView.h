// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a GIF file by path; an animation starts from its first frame on every navigation and
// plays as the file says (once, for the write-along files), ending on its last frame.
// A missing file or one that is not a GIF leaves the view empty.

#include <QLabel>
#include <QString>

class QMovie;

class GifView : public QLabel {
    Q_OBJECT
public:
    GifView(QWidget* parent, const QString& objectName, const QRect& geometry);

    void Navigate2(const QString& path);
    QString locationPath() const { return m_path; }
    // The movie shown now, or nullptr when the last file could not be read.
    QMovie* movie() const { return m_movie; }

private:
    QString m_path;
    QMovie* m_movie = nullptr;
};

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/common/PhotoBox.h"

#include "content/Pictures.h"
#include "content/WordData.h"
#include "language/modPELLAROLANG.h"

// A white label that grows or shrinks to its photo from a fixed top-left corner, so a counter is
// placed after the photo has set the width.
PhotoBox::PhotoBox(QWidget* parent, const QString& objectName, const QRect& geometry) : QLabel(parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void PhotoBox::showWordPhoto(const QString& word)
{
    WordPictureLoad(this, wordWithoutBlanks(word));
    const QPixmap photo = pixmap();
    if (!photo.isNull())
        resize(photo.size());
}

void PhotoBox::nameByWord(const QString& word)
{
    setAccessibleName(word);
}

void PhotoBox::nameAsQuestion()
{
    setAccessibleName(InterfaceText(TextId::PictureToName));
}

void PhotoBox::placeCounter(QLabel* counter, const QPoint& designed, int margin) const
{
    // The counter must already have its final width: in a 200 pixel box with margin 4, a 50 pixel
    // counter designed at 160 moves to 146, and never left of 0.
    counter->move(qMax(0, qMin(designed.x(), width() - margin - counter->width())), designed.y());
}

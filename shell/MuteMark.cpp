// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MuteMark.h"

#include <QApplication>
#include <QList>
#include <QPainter>
#include <QPainterPath>

#include "content/Sounds.h"
#include "controls/FirstFrame.h"
#include "language/modPELLAROLANG.h"
#include "shell/RunOptions.h"

const QPoint MuteMark::kPlace(670 - MuteMark::kSize - 3, 3);

namespace {

// Drawn at this many device pixels per pixel, so that the mark stays sharp full screen.
constexpr qreal kSharpness = 4;

// Every mark there is (one on each frame), found among the widgets rather than kept in a list.
QList<MuteMark*> marks()
{
    QList<MuteMark*> all;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* mark = qobject_cast<MuteMark*>(widget))
            all.append(mark);
    return all;
}

// The crossed speaker on a round light plate with a dark rim, so it reads on every background.
QPixmap markFace(const QColor& plate)
{
    const int side = MuteMark::kSize;
    QPixmap face(QSize(side, side) * kSharpness);
    face.setDevicePixelRatio(kSharpness);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x10, 0x14, 0x30), 1.5));
    painter.setBrush(plate);
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    // The speaker: a box and its cone.
    QPainterPath speaker;
    speaker.moveTo(5, 9.5);
    speaker.lineTo(8.5, 9.5);
    speaker.lineTo(12.5, 5.5);
    speaker.lineTo(12.5, 18.5);
    speaker.lineTo(8.5, 14.5);
    speaker.lineTo(5, 14.5);
    speaker.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x10, 0x14, 0x30));
    painter.drawPath(speaker);
    // The cross, in red.
    painter.setPen(QPen(QColor(0xD0, 0x10, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14.5, 9), QPointF(19.5, 15));
    painter.drawLine(QPointF(19.5, 9), QPointF(14.5, 15));
    return face;
}

} // namespace

MuteMark::MuteMark(QWidget* frame)
    : picbtn(frame, QStringLiteral("muteMark"), QRect(kPlace, QSize(kSize, kSize)))
{
    SetBorderStyle(0);
    // The faces are drawn at once only when the mark shows on the first frame; the sound is
    // usually on and the mark hidden, and then they wait until that frame is on screen.
    const auto drawFaces = [this] {
        SetPictureNormal(markFace(QColor(0xFF, 0xFF, 0xFF)));
        SetPictureHLight(markFace(QColor(0xFF, 0xF2, 0xA8)));
        SetPicturePressed(markFace(QColor(0xD8, 0xD8, 0xD8)));
        SetPictureDisabled(markFace(QColor(0xFF, 0xFF, 0xFF)));
    };
    if (soundsMuted())
        drawFaces();
    else
        afterFirstFrame(this, drawFaces);
    connect(this, &picbtn::Click, this, [] { setSoundMuted(false); });
    sync();
}

void MuteMark::setSoundMuted(bool muted)
{
    if (!muted && currentRunOptions().keepMuted)
        return;
    setSoundsMuted(muted);
    for (MuteMark* mark : marks())
        mark->sync();
}

void MuteMark::sync()
{
    setAccessibleName(InterfaceText(TextId::SoundOff));
    SetToolTip(InterfaceText(currentRunOptions().keepMuted ? TextId::SoundOffLockedTip : TextId::SoundOffTip));
    setVisible(soundsMuted());
    if (isVisible())
        raise();
}

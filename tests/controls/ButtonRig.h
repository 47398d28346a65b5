// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form with one picture button on it, four plainly different faces, and a log of the events
// the button raises. Pointer input goes through the form's window, as the window system would
// send it: enter and leave, the implicit grab while a button is held, double clicks. Moves go
// through the pointer itself (QCursor::setPos), so QCursor::pos() follows them as on a desktop.

#include <QPainter>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "controls/PicbtnModel.h"
#include "controls/picbtn.h"

inline QPixmap solidFace(QColor colour, QSize size = QSize(140, 39))
{
    QPixmap p(size);
    p.fill(colour);
    return p;
}

struct ButtonRig {
    QWidget form;
    picbtn* button;
    QPixmap normal = solidFace(Qt::blue), hlight = solidFace(Qt::yellow), pressed = solidFace(Qt::red),
            disabled = solidFace(Qt::gray);
    QStringList events;

    explicit ButtonRig(bool withFaces = true)
    {
        form.resize(400, 300);
        button = new picbtn(&form, QStringLiteral("btnpTEST"), QRect(100, 100, 74, 22));
        if (withFaces) {
            button->SetPictureNormal(normal);
            button->SetPictureHLight(hlight);
            button->SetPicturePressed(pressed);
            button->SetPictureDisabled(disabled);
        }
        const auto args = [](qint16 b, qint16 s, float x, float y) {
            return QStringLiteral("(%1,%2,%3,%4)").arg(b).arg(s).arg(double(x)).arg(double(y));
        };
        QObject::connect(button, &picbtn::Click, [this] { events << QStringLiteral("Click"); });
        QObject::connect(button, &picbtn::DblClick, [this] { events << QStringLiteral("DblClick"); });
        QObject::connect(button, &picbtn::MouseDown, [this, args](qint16 b, qint16 s, float x, float y) {
            events << QStringLiteral("MouseDown") + args(b, s, x, y);
        });
        QObject::connect(button, &picbtn::MouseUp, [this, args](qint16 b, qint16 s, float x, float y) {
            events << QStringLiteral("MouseUp") + args(b, s, x, y);
        });
        QObject::connect(button, &picbtn::MouseMove,
            [this](qint16, qint16, float, float) { events << QStringLiteral("MouseMove"); });
        QObject::connect(button, &picbtn::MouseOut, [this](qint16, qint16, float, float) {
            events << (button->MousePosnONOUT() ? QStringLiteral("MouseOut(True)") : QStringLiteral("MouseOut(False)"));
        });
        form.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&form), "form not exposed");
        // Start off the button; a move to where the pointer already is would not be delivered.
        movePointer(QPoint(3, 3));
        moveOff();
        events.clear();
    }

    QWindow* window() { return form.windowHandle(); }
    // A point given in the button's own pixels, in the form window's coordinates.
    QPoint at(int x, int y) { return button->geometry().topLeft() + QPoint(x, y); }
    void moveTo(int x, int y) { movePointer(at(x, y)); }
    void moveOff() { movePointer(QPoint(5, 5)); }
    void movePointer(QPoint inForm)
    {
        QCursor::setPos(form.mapToGlobal(inForm));
        QCoreApplication::processEvents();
    }
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(window(), b, {}, at(x, y)); }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(window(), b, {}, at(x, y)); }
    // Which of the four faces is up ("normal", "hlight", "pressed", "disabled", "empty").
    QString face() const
    {
        const qint64 key = button->shownPicture().cacheKey();
        if (button->shownPicture().isNull())
            return QStringLiteral("empty");
        if (key == normal.cacheKey())
            return QStringLiteral("normal");
        if (key == hlight.cacheKey())
            return QStringLiteral("hlight");
        if (key == pressed.cacheKey())
            return QStringLiteral("pressed");
        if (key == disabled.cacheKey())
            return QStringLiteral("disabled");
        return QStringLiteral("other");
    }
    QStringList take()
    {
        QStringList taken = events;
        events.clear();
        return taken;
    }
};

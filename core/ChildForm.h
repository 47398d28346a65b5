// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form shown inside the main frame: the main menu, the words menu or an activity.

#include <QWidget>

#include "core/Twips.h"

class ChildForm : public QWidget {
    Q_OBJECT
public:
    // A form named `name` of the designed size (twips), in the designed font. Forms paint their
    // own background and dark text, whatever roles the frame uses.
    ChildForm(QWidget* frame, const QString& name, int widthTwips, int heightTwips) : QWidget(frame)
    {
        setObjectName(name);
        setBackgroundRole(QPalette::Window);
        setForegroundRole(QPalette::WindowText);
        QFont font(QStringLiteral("Comic Sans MS"));
        font.setPointSizeF(12);
        setFont(font);
        resize(tw(widthTwips), tw(heightTwips));
    }

    // Runs once the form is on screen: what the form does as it opens (sounds included).
    virtual void opened() { }

    // Sets the form's captions and tooltips again from the interface texts of the stored
    // language (after the language dialog changed it). Forms without such texts do nothing.
    virtual void RefreshText() { }

    // True once the frame has replaced or closed the form. A handler that was running when the
    // form closed (a sound lets events run) checks this and stops instead of going on.
    bool isClosed() const { return m_closed; }
    void markClosed() { m_closed = true; }

private:
    bool m_closed = false;
};

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeyboardControl.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

#include "content/Sounds.h"
#include "controls/FocusRing.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "core/ChildForm.h"
#include "lessons/pairs/PairCard.h"
#include "lessons/writealong/TraceView.h"
#include "shell/FullScreenHost.h"
#include "shell/MuteMark.h"
#include "shell/RunOptions.h"
#include "shell/mdiPROGMAIN.h"

namespace {

// Whether the keys reach `widget`: a picture button or a card that takes a press now, or the
// one that has the focus even when it takes none (a card just turned), so the keys go on from
// where it stands.
bool reachable(QWidget* widget, const QWidget* focus)
{
    if (auto* button = qobject_cast<picbtn*>(widget))
        return button->buttonEnabled() || button->faceWidget() == focus;
    if (auto* card = qobject_cast<PairCard*>(widget))
        return card->cardEnabled() || card == focus;
    return qobject_cast<TraceView*>(widget) != nullptr; // the write-along's tracing surface

}

// The widget that takes the keyboard focus for `control`: a picture button's face, a card itself.
QWidget* focusTaker(QWidget* control)
{
    auto* button = qobject_cast<picbtn*>(control);
    return button ? button->faceWidget() : control;
}

QRect placeIn(QWidget* window, const QWidget* control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

QWidget* focusedControl(QWidget* window, const QList<QWidget*>& controls)
{
    QWidget* focus = window ? window->focusWidget() : nullptr;
    for (QWidget* control : controls)
        if (focusTaker(control) == focus)
            return control;
    return nullptr;
}

// The nearest control whose centre lies in the direction of `key` from `from`; distance across
// the direction counts double, so a neighbour in the same row or column comes first.
QWidget* neighbour(QWidget* window, const QList<QWidget*>& controls, const QWidget* from, int key)
{
    const QPoint c = placeIn(window, from).center();
    QWidget* best = nullptr;
    int bestScore = 0;
    for (QWidget* control : controls) {
        if (control == from)
            continue;
        const QPoint d = placeIn(window, control).center() - c;
        int along = 0;
        int across = 0;
        switch (key) {
        case Qt::Key_Right:
            along = d.x();
            across = d.y();
            break;
        case Qt::Key_Left:
            along = -d.x();
            across = d.y();
            break;
        case Qt::Key_Down:
            along = d.y();
            across = d.x();
            break;
        case Qt::Key_Up:
            along = -d.y();
            across = d.x();
            break;
        default:
            return nullptr;
        }
        if (along <= 0)
            continue;
        const int score = along + 2 * std::abs(across);
        if (!best || score < bestScore) {
            best = control;
            bestScore = score;
        }
    }
    return best;
}

// The reachable, visible controls of `window` in reading order.
QList<QWidget*> controlsInReadingOrder(QWidget* window)
{
    QList<QWidget*> controls;
    if (!window)
        return controls;
    const QWidget* focus = window->focusWidget();
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->isVisible() && reachable(control, focus) && control->window() == window->window())
            controls << control;
    std::sort(controls.begin(), controls.end(), [window](QWidget* a, QWidget* b) {
        const QRect ra = placeIn(window, a);
        const QRect rb = placeIn(window, b);
        // Controls whose heights overlap stand in one row and read left to right.
        const bool sameRow = ra.top() <= rb.bottom() && rb.top() <= ra.bottom();
        if (sameRow && ra.left() != rb.left())
            return ra.left() < rb.left();
        return ra.center().y() != rb.center().y() ? ra.center().y() < rb.center().y() : ra.left() < rb.left();
    });
    return controls;
}

void focusControl(QWidget* control)
{
    if (!control)
        return;
    FocusRing::setShown(true);
    focusTaker(control)->setFocus(Qt::TabFocusReason);
}

} // namespace

KeyboardControl::KeyboardControl(mdiPROGMAIN* frame) : QObject(frame), m_frame(frame)
{
    qApp->installEventFilter(this);
}

QWidget* KeyboardControl::context() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* dialog = openDialog())
        return dialog;
    return m_frame ? m_frame->currentForm() : nullptr;
}

bool KeyboardControl::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        FocusRing::setShown(false);
        break;
    case QEvent::Show:
        // A keyboard user finds the focus on the first control of every window that opens.
        if (FocusRing::isShown()) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget
                && (qobject_cast<QDialog*>(widget)
                    || (qobject_cast<ChildForm*>(widget) && widget->parentWidget() == m_frame)))
                focusFirstLater(widget);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool KeyboardControl::keyPress(QKeyEvent* key)
{
    if (!m_frame)
        return false;
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int k = key->key();
    if (k == Qt::Key_Q && mods == (Qt::ControlModifier | Qt::AltModifier)) {
        m_frame->close(); // the adult's way out, in kiosk mode too
        return true;
    }
    if (k == Qt::Key_F11 && mods == Qt::NoModifier) {
        if (!key->isAutoRepeat() && !currentRunOptions().kiosk && !openDialog())
            FullScreenHost::requestToggle(m_frame);
        return true;
    }
    if (k == Qt::Key_M && mods == Qt::ControlModifier) {
        if (!key->isAutoRepeat())
            MuteMark::setSoundMuted(!soundsMuted());
        return true;
    }
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up
        || k == Qt::Key_Down)
        return (mods & ~Qt::ShiftModifier) == Qt::NoModifier && moveFocus(k);

    QWidget* window = context();
    auto* form = qobject_cast<ChildForm*>(window);
    if (k == Qt::Key_Escape && mods == Qt::NoModifier && form) {
        // The main menu has no Close button: there Escape does nothing, and its Exit button
        // stays the one way out, so a child's stray Escapes never end the program.
        if (!key->isAutoRepeat())
            pressNamed(form, QStringLiteral("btnpEXIT"));
        return true;
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z && (mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
        const QString tile = QStringLiteral("btnpLETTERS(%1)").arg(k - Qt::Key_A);
        if (form && form->findChild<picbtn*>(tile)) {
            if (!key->isAutoRepeat())
                pressNamed(form, tile);
            return true;
        }
        if (k == Qt::Key_M && mods == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                MuteMark::setSoundMuted(!soundsMuted());
            return true;
        }
    }
    return false;
}

bool KeyboardControl::moveFocus(int key)
{
    QWidget* window = context();
    const QList<QWidget*> controls = controlsInReadingOrder(window);
    if (controls.isEmpty())
        return false;
    QWidget* current = focusedControl(window, controls);
    QWidget* next = nullptr;
    if (!current)
        next = key == Qt::Key_Backtab ? controls.last() : controls.first();
    else if (key == Qt::Key_Tab)
        next = controls.value((controls.indexOf(current) + 1) % controls.size());
    else if (key == Qt::Key_Backtab)
        next = controls.value((controls.indexOf(current) + controls.size() - 1) % controls.size());
    else
        next = neighbour(window, controls, current, key);
    focusControl(next ? next : current);
    return true;
}

bool KeyboardControl::pressNamed(QWidget* form, const QString& name)
{
    picbtn* button = form->findChild<picbtn*>(name);
    if (!button || !button->isVisible() || !button->buttonEnabled())
        return false;
    FocusRing::setShown(true);
    button->press();
    return true;
}

void KeyboardControl::focusFirstLater(QWidget* window)
{
    QPointer<QWidget> target(window);
    QTimer::singleShot(0, this, [target] {
        if (!target || !target->isVisible())
            return;
        const QList<QWidget*> controls = controlsInReadingOrder(target);
        if (!controls.isEmpty() && !focusedControl(target, controls))
            focusControl(controls.first());
    });
}

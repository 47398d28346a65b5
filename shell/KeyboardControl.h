// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard for the whole program, in one place. Per window (the open dialog, else the form
// in the frame), the keys reach its enabled picture buttons and match-pairs cards alike:
//   Tab, Shift+Tab      the next or previous one in reading order (rows top to bottom, each row
//                       left to right), round the window;
//   arrow keys          the nearest one in that direction (letter grid, menus, cards);
//   Escape              a form: its Close/EXIT button (the main menu: its Exit button), pressed
//                       as a click; a dialog answers its default answer itself;
//   A to Z              in a form with letter tiles (btnpLETTERS), that tile, pressed as a click.
// The write-along's tracing surface is reached as well: there Enter draws the next stroke.
// Everywhere: F11 switches full screen once no handler is on the stack (FullScreenHost::
// requestToggle; not in kiosk mode, not while a dialog is open), M
// switches the sound off and on (Ctrl+M also where M chooses a letter), Ctrl+Alt+Q quits, in
// kiosk mode too. Enter and Space are the picture button's and the card's own (picbtn::press,
// PairCard::press).
//
// An application-wide event filter that runs after the input bound on nesting; the order and
// why are in docs/architecture.md ("Application-wide event filters").
//
// Buttons and cards are pressed through their Press, the path a mouse click takes, so the
// keyboard gives the same state changes, sounds and re-entrancy as the pointer.

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;
class mdiPROGMAIN;

class KeyboardControl : public QObject {
    Q_OBJECT
public:
    // Watches the keys of the whole application for `frame`'s windows; ends with the frame.
    explicit KeyboardControl(mdiPROGMAIN* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window the keys act on: the dialog that is open, else the frame's form.
    QWidget* context() const;
    bool keyPress(QKeyEvent* key);
    bool moveFocus(int key);
    bool pressNamed(QWidget* form, const QString& name);
    void focusFirstLater(QWidget* window);

    QPointer<mdiPROGMAIN> m_frame;
};

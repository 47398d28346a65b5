// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Full screen: the frame, with the form in it and every dialog it opens, drawn on the whole
// screen, scaled by the largest factor at which the 670 x 560 design fits, centred, and the rest
// of the screen filled in the colour of the form's background.
//
// How: the frame is embedded in a QGraphicsProxyWidget on a QGraphicsView whose scale is that
// factor. The proxy paints the frame's widgets through the view's transformed painter, so text is
// laid out and drawn at the scaled size (sharp, not an enlarged bitmap) and pictures are drawn
// with smooth pixmap transformation from the pictures themselves (a photo that a label stretches
// is drawn again from its full resolution at the drawn size); the proxy maps pointer events
// back through the transform, so hit areas, hover and the hand pointer follow the scale; and
// QWidget::mapToGlobal knows the transform, so the tooltip window and its pointer watch follow
// it. Qt embeds the dialogs that the frame's forms open as child proxies of the frame, so they
// scale with it; the host makes each a modal panel centred on the frame.
//
// The switch (F11) replaces the window that events are delivered to, so it never runs while a
// handler may be on the stack: a request waits until no sound lets events run and is then posted
// to the event loop; a host still delivering an event is not touched, and the old host is
// deleted with deleteLater once the frame is out of it.
//
// Not chosen: Qt's global scale factor (QT_SCALE_FACTOR) is fixed at start-up, so F11 could not
// switch, and it would scale every window; drawing the frame into a picture and enlarging that
// would blur the text. In the windowed mode none of this exists: the frame is the window.

#include <QGraphicsView>
#include <QList>
#include <QPointer>

class QGraphicsProxyWidget;
class mdiPROGMAIN;

class FullScreenHost : public QGraphicsView {
    Q_OBJECT
public:
    // The largest factor at which `design` fits into `screen` (1 for an empty screen).
    static qreal scaleFor(const QSize& screen, const QSize& design);

    // Shows `frame` full screen on its screen (nothing when it is already).
    static void enter(mdiPROGMAIN* frame);
    // Takes the frame out of the host, hidden (nothing when not full screen).
    static void leave();
    // Full screen, or back to the designed window, centred, at once: for a caller that knows no
    // handler of the host or the frame is on the stack (start-up, tests).
    static void toggle(mdiPROGMAIN* frame);
    // F11: asks for the switch, which happens once it is safe (see above). A second request
    // before the switch took place takes the first back. Dropped if a dialog is open by then.
    static void requestToggle(mdiPROGMAIN* frame);
    // The host while the program is full screen, or nullptr.
    static FullScreenHost* instance();

    qreal scaleFactor() const { return m_scale; }
    // Where the frame's top-left corner is on the view, in the view's pixels.
    QPointF frameOrigin() const;
    // The colour around the scaled frame: the average of the form's background picture.
    QColor surroundColour() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class FrameProxy;

    explicit FullScreenHost(mdiPROGMAIN* frame);
    ~FullScreenHost() override = default;
    // Gives the frame back as a window of its own (hidden) and hides the host.
    void detach();
    // True while the host is delivering an event (a handler of it may be on the stack).
    bool delivering() const { return m_delivering > 0; }
    static void runRequestedSwitch(const QPointer<mdiPROGMAIN>& frame);
    static void scheduleSwitch(const QPointer<mdiPROGMAIN>& frame);
    void fit();
    void watchDialog(QGraphicsItem* item);
    void dialogShown(QGraphicsProxyWidget* dialog);
    void dialogHidden(QGraphicsProxyWidget* dialog);
    void centreDialog(QGraphicsProxyWidget* dialog) const;
    // True when a modal dialog is up and the pointer event at `pos` is outside it.
    bool blockedByDialog(const QPoint& pos) const;
    // Notes which widget a press at `pos` reaches through which embedded window, before it is
    // delivered; before a later pointer event, lets that window forget a widget deleted since.
    void notePress(const QPoint& pos);
    void forgetDeletedPressTarget();
    void focusTopPanel();

    QPointer<mdiPROGMAIN> m_frame;
    QGraphicsProxyWidget* m_proxy = nullptr;
    QList<QPointer<QGraphicsProxyWidget>> m_dialogs;
    // The average colour of the form's background texture, kept with its cache key: it is worked
    // out again only when the texture changes.
    mutable qint64 m_surroundKey = 0;
    mutable QColor m_surroundColour;
    qreal m_scale = 1;
    int m_delivering = 0;
    // The embedded window a press went to and the widget in it that took the press. Qt's proxy
    // keeps that widget as a plain pointer until the button comes up; when a handler deletes it
    // in between (its form or dialog closed), the proxy must be made to let it go.
    QPointer<QGraphicsProxyWidget> m_pressProxy;
    QPointer<QWidget> m_pressTarget;
};

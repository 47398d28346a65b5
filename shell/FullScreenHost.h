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
// Not chosen: Qt's global scale factor (QT_SCALE_FACTOR) is fixed at start-up, so F11 could not
// switch, and it would scale every window; drawing the frame into a picture and enlarging that
// would blur the text. In the windowed mode none of this exists: the frame is the window.

#include <QGraphicsView>
#include <QList>
#include <QPointer>

class QGraphicsProxyWidget;
class QLabel;
class mdiPROGMAIN;

class FullScreenHost : public QGraphicsView {
    Q_OBJECT
public:
    // The largest factor at which `design` fits into `screen` (1 for an empty screen).
    static qreal ScaleFor(const QSize& screen, const QSize& design);

    // Shows `frame` full screen on its screen (nothing when it is already).
    static void Enter(mdiPROGMAIN* frame);
    // Takes the frame out of the host, hidden (nothing when not full screen).
    static void Leave();
    // F11: full screen, or back to the designed window, centred.
    static void Toggle(mdiPROGMAIN* frame);
    // The host while the program is full screen, or nullptr.
    static FullScreenHost* Instance();

    qreal Scale() const { return m_scale; }
    // Where the frame's top-left corner is on the view, in the view's pixels.
    QPointF FrameOrigin() const;
    // The colour around the scaled frame: the average of the form's background picture.
    QColor SurroundColour() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FullScreenHost(mdiPROGMAIN* frame);
    ~FullScreenHost() override;
    void fit();
    void dialogShown(QGraphicsProxyWidget* dialog);
    void dialogHidden(QGraphicsProxyWidget* dialog);
    void centreDialog(QGraphicsProxyWidget* dialog) const;
    // True when a modal dialog is up and the pointer event at `pos` is outside it.
    bool blockedByDialog(const QPoint& pos) const;
    void focusTopPanel();
    bool inHost(const QWidget* widget) const;
    bool paintScaledPicture(QLabel* label, QEvent* event);

    QPointer<mdiPROGMAIN> m_frame;
    QGraphicsProxyWidget* m_proxy = nullptr;
    QList<QPointer<QGraphicsProxyWidget>> m_dialogs;
    qreal m_scale = 1;
};

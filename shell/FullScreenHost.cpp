// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FullScreenHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "controls/frmTOOLTIP.h"
#include "shell/RunOptions.h"
#include "shell/mdiPROGMAIN.h"

namespace {

QPointer<FullScreenHost> g_host;

const QSize kDesign(mdiPROGMAIN::kClientWidth, mdiPROGMAIN::kClientHeight);

} // namespace

qreal FullScreenHost::ScaleFor(const QSize& screen, const QSize& design)
{
    if (screen.isEmpty() || design.isEmpty())
        return 1;
    return std::min(qreal(screen.width()) / design.width(), qreal(screen.height()) / design.height());
}

FullScreenHost* FullScreenHost::Instance()
{
    return g_host;
}

void FullScreenHost::Enter(mdiPROGMAIN* frame)
{
    if (g_host || !frame)
        return;
    frmTOOLTIP::DestroyTip();
    g_host = new FullScreenHost(frame);
}

void FullScreenHost::Leave()
{
    if (!g_host)
        return;
    frmTOOLTIP::DestroyTip();
    delete g_host;
}

void FullScreenHost::Toggle(mdiPROGMAIN* frame)
{
    if (!g_host) {
        Enter(frame);
        return;
    }
    Leave();
    if (frame)
        frame->ShowAsWindow();
}

FullScreenHost::FullScreenHost(mdiPROGMAIN* frame) : m_frame(frame)
{
    setObjectName(QStringLiteral("FullScreenHost"));
    setWindowTitle(frame->windowTitle());
    setWindowIcon(frame->windowIcon());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing | QPainter::TextAntialiasing);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);

    auto* scene = new QGraphicsScene(this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(scene);
    frame->hide();
    m_proxy = scene->addWidget(frame);
    frame->show();
    frame->installEventFilter(this); // a new form may bring a new background colour
    qApp->installEventFilter(this); // dialogs that open on the frame

    QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
    showFullScreen();
    fit();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    m_proxy->setFocus(Qt::ActiveWindowFocusReason);
}

FullScreenHost::~FullScreenHost()
{
    qApp->removeEventFilter(this);
    frmTOOLTIP::SetScale(1);
    if (m_frame) {
        m_frame->removeEventFilter(this);
        m_frame->hide();
        m_proxy->setWidget(nullptr); // the frame is a window of its own again
    }
}

QPointF FullScreenHost::FrameOrigin() const
{
    return m_proxy->pos();
}

void FullScreenHost::fit()
{
    const QSize area = viewport()->size();
    m_scale = ScaleFor(area, kDesign);
    m_proxy->setScale(m_scale);
    // Whole pixels, so the frame's edges fall on pixel boundaries.
    m_proxy->setPos(std::floor((area.width() - kDesign.width() * m_scale) / 2),
        std::floor((area.height() - kDesign.height() * m_scale) / 2));
    setSceneRect(0, 0, area.width(), area.height());
    frmTOOLTIP::SetScale(m_scale);
    viewport()->update();
}

void FullScreenHost::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

// The window manager's close request (and Alt+F4) closes the frame, which ends the program;
// in kiosk mode it is ignored.
void FullScreenHost::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (CurrentRunOptions().kiosk || !m_frame)
        return;
    m_frame->close();
}

QColor FullScreenHost::SurroundColour() const
{
    QWidget* form = m_frame ? m_frame->currentForm() : nullptr;
    if (!form)
        return m_frame ? m_frame->palette().color(QPalette::Dark) : QColor(Qt::black);
    const QBrush brush = form->palette().brush(QPalette::Window);
    if (brush.texture().isNull())
        return brush.color();
    static qint64 key = 0;
    static QColor average;
    if (brush.texture().cacheKey() != key) {
        key = brush.texture().cacheKey();
        average =
            brush.texture().toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    }
    return average;
}

void FullScreenHost::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, SurroundColour());
}

bool FullScreenHost::blockedByDialog(const QPoint& pos) const
{
    if (m_dialogs.isEmpty() || !m_dialogs.last())
        return false;
    const QGraphicsProxyWidget* top = m_dialogs.last();
    return !top->sceneBoundingRect().contains(mapToScene(pos));
}

// A modal dialog takes all input: a press outside it goes nowhere (and does not take the focus
// from it), as a window system does with a modal window.
void FullScreenHost::mousePressEvent(QMouseEvent* event)
{
    if (blockedByDialog(event->position().toPoint())) {
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void FullScreenHost::mouseReleaseEvent(QMouseEvent* event)
{
    if (blockedByDialog(event->position().toPoint()) && !scene()->mouseGrabberItem()) {
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void FullScreenHost::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (blockedByDialog(event->position().toPoint())) {
        event->accept();
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void FullScreenHost::keyPressEvent(QKeyEvent* event)
{
    focusTopPanel();
    QGraphicsView::keyPressEvent(event);
}

void FullScreenHost::focusTopPanel()
{
    QGraphicsProxyWidget* top = m_dialogs.isEmpty() ? nullptr : m_dialogs.last().data();
    QGraphicsItem* wanted = top ? top : m_proxy;
    QGraphicsItem* focus = scene()->focusItem();
    if (focus && (focus == wanted || wanted->isAncestorOf(focus)))
        return;
    if (top)
        scene()->setActivePanel(top);
    wanted->setFocus(Qt::ActiveWindowFocusReason);
}

void FullScreenHost::centreDialog(QGraphicsProxyWidget* dialog) const
{
    if (!dialog)
        return;
    // A dialog is a child of the frame's proxy: its place is in the frame's own pixels.
    const QSizeF size = dialog->size();
    QPointF place((kDesign.width() - size.width()) / 2, (kDesign.height() - size.height()) / 2);
    if (dialog->parentItem() != m_proxy)
        place = dialog->parentItem() ? dialog->parentItem()->mapFromItem(m_proxy, place) : m_proxy->mapToScene(place);
    dialog->setPos(place);
}

void FullScreenHost::dialogShown(QGraphicsProxyWidget* dialog)
{
    m_dialogs.removeAll(dialog);
    m_dialogs << dialog;
    // Inside the frame the dialog has no window-manager title bar: its own buttons close it. A
    // shadow behind it sets it off from the form beneath.
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    if (dialog->childItems().isEmpty()) {
        auto* shadow = new QGraphicsRectItem(QRectF(QPointF(5, 5), dialog->size()), dialog);
        shadow->setFlag(QGraphicsItem::ItemStacksBehindParent);
        shadow->setPen(Qt::NoPen);
        shadow->setBrush(QColor(0x1A, 0x2A, 0x5A, 90));
    }
    dialog->setPanelModality(QGraphicsItem::SceneModal);
    centreDialog(dialog);
    focusTopPanel();
    // Qt places a newly embedded window once more after its show event.
    QPointer<QGraphicsProxyWidget> later(dialog);
    QTimer::singleShot(0, this, [this, later] {
        if (later && later->isVisible()) {
            centreDialog(later);
            focusTopPanel();
        }
    });
}

void FullScreenHost::dialogHidden(QGraphicsProxyWidget* dialog)
{
    m_dialogs.removeAll(dialog);
    m_dialogs.removeAll(nullptr);
    if (m_dialogs.isEmpty())
        scene()->setActivePanel(nullptr);
    focusTopPanel();
}

bool FullScreenHost::inHost(const QWidget* widget) const
{
    const QGraphicsProxyWidget* proxy = widget ? widget->window()->graphicsProxyWidget() : nullptr;
    return proxy && proxy->scene() == scene();
}

// A label that stretches its picture (a photo in a dialog, on a card) would enlarge the copy it
// made at its own size; drawn full screen it gets its picture again, made from the full
// resolution at the size it is drawn. The label first paints itself as usual: its frame, and its
// own enlarged copy of the picture, which the sharp one then covers.
bool FullScreenHost::paintScaledPicture(QLabel* label, QEvent* event)
{
    static_cast<QObject*>(label)->event(event);
    const QPixmap picture = label->pixmap();
    const QRect area = label->contentsRect();
    QPainter painter(label);
    const qreal scale = painter.deviceTransform().m11();
    const QSize drawn = (QSizeF(area.size()) * scale).toSize();
    if (drawn.isEmpty())
        return true;
    const QString key =
        QStringLiteral("fullscreen/%1/%2x%3").arg(picture.cacheKey()).arg(drawn.width()).arg(drawn.height());
    QPixmap sharp;
    if (!QPixmapCache::find(key, &sharp)) {
        sharp = picture.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, sharp);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(area), sharp, QRectF(sharp.rect()));
    return true;
}

bool FullScreenHost::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        auto* label = qobject_cast<QLabel*>(watched);
        if (label && label->hasScaledContents() && !label->pixmap().isNull() && inHost(label))
            return paintScaledPicture(label, event);
        return false;
    }
    if (watched == m_frame) {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
            viewport()->update();
        return false;
    }
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    QGraphicsProxyWidget* proxy = dialog ? dialog->graphicsProxyWidget() : nullptr;
    if (!proxy || proxy->scene() != scene())
        return false;
    if (event->type() == QEvent::Show)
        dialogShown(proxy);
    else
        dialogHidden(proxy);
    return false;
}

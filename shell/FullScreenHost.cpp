// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FullScreenHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "content/SoundNesting.h"
#include "controls/FormKit.h"
#include "controls/frmTOOLTIP.h"
#include "shell/RunOptions.h"
#include "shell/mdiPROGMAIN.h"

namespace {

QPointer<FullScreenHost> g_host;
// The frame a switch was asked for and not yet made (none when no request waits), and whether
// the requests so far still ask for one (two F11 presses take each other back).
QPointer<mdiPROGMAIN> g_requestFor;
bool g_switchWanted = false;
// A host that is delivering an event is asked again this much later.
constexpr int kBusyRetryMs = 20;

const QSize kDesign(mdiPROGMAIN::kClientWidth, mdiPROGMAIN::kClientHeight);

} // namespace

// The frame's proxy. Qt embeds a dialog that a form of the frame opens as a child proxy of it;
// the host watches those children to make each dialog a modal panel, with no event filter on
// the whole application.
class FullScreenHost::FrameProxy : public QGraphicsProxyWidget {
public:
    explicit FrameProxy(FullScreenHost* host) : m_host(host) { }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        if (change == ItemChildAddedChange && m_host)
            m_host->watchDialog(value.value<QGraphicsItem*>());
        return QGraphicsProxyWidget::itemChange(change, value);
    }

private:
    QPointer<FullScreenHost> m_host;
};

qreal FullScreenHost::scaleFor(const QSize& screen, const QSize& design)
{
    if (screen.isEmpty() || design.isEmpty())
        return 1;
    return std::min(qreal(screen.width()) / design.width(), qreal(screen.height()) / design.height());
}

FullScreenHost* FullScreenHost::instance()
{
    return g_host;
}

void FullScreenHost::enter(mdiPROGMAIN* frame)
{
    if (g_host || !frame)
        return;
    frmTOOLTIP::DestroyTip();
    g_host = new FullScreenHost(frame);
}

void FullScreenHost::leave()
{
    if (!g_host)
        return;
    frmTOOLTIP::DestroyTip();
    FullScreenHost* host = g_host;
    g_host = nullptr;
    host->detach();
    host->deleteLater();
}

void FullScreenHost::toggle(mdiPROGMAIN* frame)
{
    if (!g_host) {
        enter(frame);
        return;
    }
    leave();
    if (frame)
        frame->showAsWindow();
}

void FullScreenHost::requestToggle(mdiPROGMAIN* frame)
{
    if (!frame)
        return;
    if (g_requestFor == frame) {
        g_switchWanted = !g_switchWanted;
        return;
    }
    g_requestFor = frame;
    g_switchWanted = true;
    scheduleSwitch(frame);
}

void FullScreenHost::scheduleSwitch(const QPointer<mdiPROGMAIN>& frame)
{
    // The key (or the click) that asked may be delivered inside a sound's event run, through the
    // very view or window that the switch replaces: wait for the nesting to return to zero, then
    // leave the handlers' stack through the event loop.
    whenSoundEventRunsEnd(frame, [frame] {
        QMetaObject::invokeMethod(frame, [frame] { runRequestedSwitch(frame); }, Qt::QueuedConnection);
    });
}

void FullScreenHost::runRequestedSwitch(const QPointer<mdiPROGMAIN>& frame)
{
    if (!frame || g_requestFor != frame)
        return;
    if (soundNestingDepth() > 0) {
        scheduleSwitch(frame);
        return;
    }
    if (g_host && g_host->delivering()) {
        QTimer::singleShot(kBusyRetryMs, frame, [frame] { runRequestedSwitch(frame); });
        return;
    }
    const bool wanted = g_switchWanted;
    g_requestFor = nullptr;
    g_switchWanted = false;
    if (wanted && !openDialog() && !frame->isClosing())
        toggle(frame);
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
    m_proxy = new FrameProxy(this);
    m_proxy->setWidget(frame);
    scene->addItem(m_proxy);
    frame->show();
    frame->installEventFilter(this); // a new form may bring a new background colour

    QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
    showFullScreen();
    fit();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    m_proxy->setFocus(Qt::ActiveWindowFocusReason);
}

void FullScreenHost::detach()
{
    frmTOOLTIP::setScaleFactor(1);
    if (m_frame) {
        m_frame->removeEventFilter(this);
        m_frame->hide();
        m_proxy->setWidget(nullptr); // the frame is a window of its own again
    }
    hide();
}

bool FullScreenHost::event(QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete)
        return QGraphicsView::event(event); // the host is gone when it returns
    ++m_delivering;
    const bool handled = QGraphicsView::event(event);
    --m_delivering;
    return handled;
}

void FullScreenHost::notePress(const QPoint& pos)
{
    m_pressProxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(itemAt(pos));
    QWidget* embedded = m_pressProxy ? m_pressProxy->widget() : nullptr;
    if (!embedded) {
        m_pressTarget = nullptr;
        return;
    }
    QWidget* child = embedded->childAt(m_pressProxy->mapFromScene(mapToScene(pos)).toPoint());
    m_pressTarget = child ? child : embedded;
}

void FullScreenHost::forgetDeletedPressTarget()
{
    if (!m_pressProxy || m_pressTarget)
        return;
    // Losing the scene's mouse grab makes the proxy drop the widget it kept for the release.
    if (scene()->mouseGrabberItem() == m_pressProxy)
        m_pressProxy->ungrabMouse();
    m_pressProxy = nullptr;
}

bool FullScreenHost::viewportEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool pointer = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
    if (pointer) {
        forgetDeletedPressTarget();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            notePress(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    ++m_delivering;
    const bool handled = QGraphicsView::viewportEvent(event);
    --m_delivering;
    if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        m_pressProxy = nullptr;
        m_pressTarget = nullptr;
    }
    return handled;
}

QPointF FullScreenHost::frameOrigin() const
{
    return m_proxy->pos();
}

void FullScreenHost::fit()
{
    const QSize area = viewport()->size();
    m_scale = scaleFor(area, kDesign);
    m_proxy->setScale(m_scale);
    // Whole pixels, so the frame's edges fall on pixel boundaries.
    m_proxy->setPos(std::floor((area.width() - kDesign.width() * m_scale) / 2),
        std::floor((area.height() - kDesign.height() * m_scale) / 2));
    setSceneRect(0, 0, area.width(), area.height());
    frmTOOLTIP::setScaleFactor(m_scale);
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
    if (currentRunOptions().kiosk || !m_frame)
        return;
    m_frame->close();
}

QColor FullScreenHost::surroundColour() const
{
    QWidget* form = m_frame ? m_frame->currentForm() : nullptr;
    if (!form)
        return m_frame ? m_frame->palette().color(QPalette::Dark) : QColor(Qt::black);
    const QBrush brush = form->palette().brush(QPalette::Window);
    if (brush.texture().isNull())
        return brush.color();
    if (brush.texture().cacheKey() != m_surroundKey) {
        m_surroundKey = brush.texture().cacheKey();
        m_surroundColour =
            brush.texture().toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    }
    return m_surroundColour;
}

void FullScreenHost::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, surroundColour());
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

void FullScreenHost::watchDialog(QGraphicsItem* item)
{
    if (QGraphicsObject* object = item ? item->toGraphicsObject() : nullptr)
        object->installEventFilter(this);
}

bool FullScreenHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frame) {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
            viewport()->update();
        return false;
    }
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    auto* proxy = qobject_cast<QGraphicsProxyWidget*>(watched);
    if (!proxy || !qobject_cast<QDialog*>(proxy->widget()))
        return false;
    if (event->type() == QEvent::Show)
        dialogShown(proxy);
    else
        dialogHidden(proxy);
    return false;
}

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/frmTOOLTIP.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "controls/FirstFrame.h"
#include "controls/FormKit.h"

QPointer<frmTOOLTIP> frmTOOLTIP::s_window;
QPointer<QWidget> frmTOOLTIP::s_parent;
int frmTOOLTIP::s_margin = 3;
qreal frmTOOLTIP::s_scale = 1;
constexpr qreal kTipPointSize = 8.25;

frmTOOLTIP::frmTOOLTIP() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmTOOLTIP"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);

    m_tipLabel = new QLabel(this);
    m_tipLabel->setObjectName(QStringLiteral("lblTIP"));
    m_tipLabel->setTextFormat(Qt::PlainText);
    m_tipLabel->setForegroundRole(QPalette::ToolTipText);
    m_tipLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_tipLabel->setMouseTracking(true);
    m_tipLabel->installEventFilter(this);
    applyScale();

    m_startTimer = new QTimer(this);
    m_startTimer->setObjectName(QStringLiteral("tmrSTART"));
    m_startTimer->setInterval(kShowDelayMs);
    m_startTimer->setSingleShot(true);
    connect(m_startTimer, &QTimer::timeout, this, &frmTOOLTIP::startTick);

    m_showTimer = new QTimer(this);
    m_showTimer->setObjectName(QStringLiteral("tmrSHOW"));
    m_showTimer->setInterval(kDisplayTimeMs);
    connect(m_showTimer, &QTimer::timeout, this, &QWidget::hide);

    m_parentTimer = new QTimer(this);
    m_parentTimer->setObjectName(QStringLiteral("tmrPARENT"));
    m_parentTimer->setInterval(kWatchIntervalMs);
    connect(m_parentTimer, &QTimer::timeout, this, &frmTOOLTIP::watchTick);
    m_parentTimer->start();

    resize(tw(3900), tw(2445)); // replaced by the fitted size at the first placement
}

frmTOOLTIP* frmTOOLTIP::instance()
{
    return s_window;
}

frmTOOLTIP* frmTOOLTIP::load()
{
    if (!s_window) {
        s_window = new frmTOOLTIP();
        SetMargin(3);
    }
    return s_window;
}

void frmTOOLTIP::unload()
{
    m_startTimer->stop();
    m_showTimer->stop();
    m_parentTimer->stop();
    if (s_window == this)
        s_window = nullptr;
    hide();
    deleteLater(); // a timer tick or an input handler of this window may be on the stack
}

void frmTOOLTIP::CreateTip(QWidget* parent)
{
    s_parent = parent;
}

QWidget* frmTOOLTIP::ParentWindow()
{
    return s_parent;
}

void frmTOOLTIP::setScaleFactor(qreal scale)
{
    s_scale = scale > 0 ? scale : 1;
    if (s_window)
        s_window->applyScale();
}

qreal frmTOOLTIP::scaleFactor()
{
    return s_scale;
}

void frmTOOLTIP::applyScale()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(kTipPointSize * s_scale);
    m_tipLabel->setFont(font);
    fitText();
    SetMargin(s_margin);
    // A tip that is up when the scale changes (the full-screen window settling at its size)
    // takes the size of its text at the new scale, rather than cutting it off.
    const int margin = qRound(s_margin * s_scale);
    resize(m_tipLabel->size() + QSize(2 * margin, 2 * margin));
}

// Measuring the text loads the tip's font, which the program's first frame does not show: the
// buttons of the first window set their tips while it is made, and the hidden tip's text is
// fitted once that frame is on screen (every placement reads the fitted size).
void frmTOOLTIP::fitText()
{
    if (m_fitPending)
        return;
    m_fitPending = true;
    afterFirstFrame(this, [this] {
        m_fitPending = false;
        m_tipLabel->adjustSize();
    });
}

void frmTOOLTIP::SetText(const QString& text)
{
    frmTOOLTIP* w = load();
    w->m_tipLabel->setText(text);
    w->fitText();
    w->m_showTimer->start(); // a text change restarts the display time
    w->place();
}

QString frmTOOLTIP::Text()
{
    return s_window ? s_window->m_tipLabel->text() : QString();
}

void frmTOOLTIP::SetMargin(int margin)
{
    s_margin = margin;
    if (s_window)
        s_window->m_tipLabel->move(qRound(margin * s_scale), qRound(margin * s_scale));
}

int frmTOOLTIP::Margin()
{
    return s_margin;
}

void frmTOOLTIP::PlaceTip()
{
    load()->place();
}

// The window's top-left corner at the pointer's x and 19 pixels below it, sized to the text
// plus the margin on every side. Near the right or bottom edge of the pointer's screen the tip
// is moved to end at that edge, at every placement, so that the whole text stays readable.
void frmTOOLTIP::place()
{
    const QPoint pointer = QCursor::pos();
    const QSize text = m_tipLabel->size();
    const int margin = qRound(s_margin * s_scale);
    QRect g(pointer.x(), pointer.y() + qRound(19 * s_scale), text.width() + 2 * margin, text.height() + 2 * margin);
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = this->screen();
    if (screen) {
        const QRect area = screen->geometry();
        if (g.right() > area.right())
            g.moveRight(area.right());
        if (g.bottom() > area.bottom())
            g.moveBottom(area.bottom());
    }
    setGeometry(g);
    m_showTimer->start();
}

void frmTOOLTIP::ShowTip()
{
    frmTOOLTIP* w = load();
    if (w->isVisible() || w->m_tipLabel->text().isEmpty())
        return;
    w->place();
    w->m_startTimer->start();
}

void frmTOOLTIP::DestroyTip()
{
    if (!s_window)
        return;
    s_window->m_tipLabel->clear();
    s_window->unload();
}

void frmTOOLTIP::startTick()
{
    show(); // a tooltip window sits above the program's windows and is never activated
    if (!m_showTimer->isActive())
        m_showTimer->start();
    m_parentTimer->start();
}

// Keeps a hidden tip at the pointer and closes the window once the pointer is off the parent's
// rectangle (its edges count as inside). A parent that is gone or hidden has no rectangle.
void frmTOOLTIP::watchTick()
{
    if (!isVisible())
        place();
    const QPoint pointer = QCursor::pos();
    QWidget* parent = s_parent;
    bool inside = false;
    if (parent && parent->isVisible()) {
        // Both corners are mapped: drawn full screen, the parent is larger than its own size.
        const QPoint topLeft = parent->mapToGlobal(QPoint(0, 0));
        const QPoint bottomRight = parent->mapToGlobal(QPoint(parent->width(), parent->height()));
        inside = pointer.x() >= topLeft.x() && pointer.x() <= bottomRight.x() && pointer.y() >= topLeft.y()
            && pointer.y() <= bottomRight.y();
    }
    if (!inside)
        unload();
}

void frmTOOLTIP::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

void frmTOOLTIP::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int w = width(), h = height();
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(0, 0, 0, h);
    painter.drawLine(w - 1, 0, w - 1, h);
    painter.drawLine(0, h - 1, w, h - 1);
}

// A pointer move over the tip closes it.
void frmTOOLTIP::mouseMoveEvent(QMouseEvent*)
{
    unload();
}

// A pointer move over the text clears the text and closes the window.
bool frmTOOLTIP::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tipLabel && event->type() == QEvent::MouseMove) {
        m_tipLabel->clear();
        unload();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

#include "controls/frmTOOLTIP.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "controls/FormKit.h"

QPointer<frmTOOLTIP> frmTOOLTIP::s_window;
QPointer<QWidget> frmTOOLTIP::s_parent;
int frmTOOLTIP::s_margin = 3;
qreal frmTOOLTIP::s_scale = 1;
constexpr qreal TipPointSize = 8.25;

frmTOOLTIP::frmTOOLTIP()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmTOOLTIP"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);

    m_lblTIP = new QLabel(this);
    m_lblTIP->setObjectName(QStringLiteral("lblTIP"));
    m_lblTIP->setTextFormat(Qt::PlainText);
    m_lblTIP->setForegroundRole(QPalette::ToolTipText);
    m_lblTIP->setAttribute(Qt::WA_TranslucentBackground);
    m_lblTIP->setMouseTracking(true);
    m_lblTIP->installEventFilter(this);
    ApplyScale();

    m_tmrSTART = new QTimer(this);
    m_tmrSTART->setObjectName(QStringLiteral("tmrSTART"));
    m_tmrSTART->setInterval(ShowDelayMs);
    m_tmrSTART->setSingleShot(true);
    connect(m_tmrSTART, &QTimer::timeout, this, &frmTOOLTIP::StartTick);

    m_tmrSHOW = new QTimer(this);
    m_tmrSHOW->setObjectName(QStringLiteral("tmrSHOW"));
    m_tmrSHOW->setInterval(DisplayTimeMs);
    connect(m_tmrSHOW, &QTimer::timeout, this, &QWidget::hide);

    m_tmrPARENT = new QTimer(this);
    m_tmrPARENT->setObjectName(QStringLiteral("tmrPARENT"));
    m_tmrPARENT->setInterval(WatchIntervalMs);
    connect(m_tmrPARENT, &QTimer::timeout, this, &frmTOOLTIP::WatchTick);
    m_tmrPARENT->start();

    resize(Tw(3900), Tw(2445)); // replaced by the fitted size at the first placement
}

frmTOOLTIP* frmTOOLTIP::Instance()
{
    return s_window;
}

frmTOOLTIP* frmTOOLTIP::Load()
{
    if (!s_window) {
        s_window = new frmTOOLTIP();
        SetMargin(3);
    }
    return s_window;
}

void frmTOOLTIP::Unload()
{
    m_tmrSTART->stop();
    m_tmrSHOW->stop();
    m_tmrPARENT->stop();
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

void frmTOOLTIP::SetScale(qreal scale)
{
    s_scale = scale > 0 ? scale : 1;
    if (s_window)
        s_window->ApplyScale();
}

qreal frmTOOLTIP::Scale()
{
    return s_scale;
}

void frmTOOLTIP::ApplyScale()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(TipPointSize * s_scale);
    m_lblTIP->setFont(font);
    m_lblTIP->adjustSize();
    SetMargin(s_margin);
}

void frmTOOLTIP::SetText(const QString& text)
{
    frmTOOLTIP* w = Load();
    w->m_lblTIP->setText(text);
    w->m_lblTIP->adjustSize();
    w->m_tmrSHOW->start(); // a text change restarts the display time
    w->Place();
}

QString frmTOOLTIP::Text()
{
    return s_window ? s_window->m_lblTIP->text() : QString();
}

void frmTOOLTIP::SetMargin(int margin)
{
    s_margin = margin;
    if (s_window)
        s_window->m_lblTIP->move(qRound(margin * s_scale), qRound(margin * s_scale));
}

int frmTOOLTIP::Margin()
{
    return s_margin;
}

void frmTOOLTIP::PlaceTip()
{
    Load()->Place();
}

// The window's top-left corner at the pointer's x and 19 pixels below it, sized to the text
// plus the margin on every side. Near the right or bottom edge of the pointer's screen the tip
// is moved to end at that edge, at every placement, so that the whole text stays readable.
void frmTOOLTIP::Place()
{
    const QPoint pointer = QCursor::pos();
    const QSize text = m_lblTIP->size();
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
    m_tmrSHOW->start();
}

void frmTOOLTIP::ShowTip()
{
    frmTOOLTIP* w = Load();
    if (w->isVisible() || w->m_lblTIP->text().isEmpty())
        return;
    w->Place();
    w->m_tmrSTART->start();
}

void frmTOOLTIP::DestroyTip()
{
    if (!s_window)
        return;
    s_window->m_lblTIP->clear();
    s_window->Unload();
}

void frmTOOLTIP::StartTick()
{
    show(); // a tooltip window sits above the program's windows and is never activated
    if (!m_tmrSHOW->isActive())
        m_tmrSHOW->start();
    m_tmrPARENT->start();
}

// Keeps a hidden tip at the pointer and closes the window once the pointer is off the parent's
// rectangle (its edges count as inside). A parent that is gone or hidden has no rectangle.
void frmTOOLTIP::WatchTick()
{
    if (!isVisible())
        Place();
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
        Unload();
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
    Unload();
}

// A pointer move over the text clears the text and closes the window.
bool frmTOOLTIP::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lblTIP && event->type() == QEvent::MouseMove) {
        m_lblTIP->clear();
        Unload();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

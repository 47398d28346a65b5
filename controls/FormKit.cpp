// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FormKit.h"

#include <QApplication>
#include <QDialog>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <algorithm>

#include "controls/WidgetAccessible.h"

LabelStyle textStyle(qreal pointSize, const QColor& color, bool autoSize, Qt::Alignment alignment)
{
    LabelStyle style;
    style.pointSize = pointSize;
    style.color = color;
    style.autoSize = autoSize;
    style.alignment = alignment;
    return style;
}

TitlePair addTitle(QWidget* form, const QString& name, const QString& shadowName, int left, int top,
    const QString& text, qreal pointSize)
{
    TitlePair title;
    title.shadow = new PLabel(form, shadowName, twRect(left + kShadowOffset, top + kShadowOffset, 0, 0), text,
        textStyle(pointSize, kShadowBlue, true));
    setDecorative(title.shadow); // read once, from the black copy
    title.text = new PLabel(form, name, twRect(left, top, 0, 0), text, textStyle(pointSize, Qt::black, true));
    return title;
}

PLabel::PLabel(
    QWidget* parent, const QString& objectName, const QRect& geometry, const QString& text, const LabelStyle& style)
    : QLabel(parent), m_autoSize(style.autoSize), m_color(style.color)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    QFont font(style.family);
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    setFont(font);
    setAlignment(style.alignment);
    setWordWrap(style.wordWrap);
    setGeometry(geometry);
    setColor(style.color);
    showText(text);
}

void PLabel::showText(const QString& text)
{
    setText(text);
    if (m_autoSize)
        resize(sizeHint());
}

void PLabel::setColor(const QColor& color)
{
    m_color = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

PShape::PShape(QWidget* parent, const QString& objectName, const QRect& geometry, const QColor& border, int borderWidth,
    const QColor& fill)
    : QWidget(parent), m_border(border), m_borderWidth(borderWidth), m_fill(fill)
{
    setObjectName(objectName);
    setDecorative(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(geometry);
}

void PShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_fill.isValid())
        painter.fillRect(rect(), m_fill);
    if (m_border.isValid() && m_borderWidth > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_border);
        const int w = width(), h = height(), b = m_borderWidth;
        painter.drawRect(0, 0, w, b);
        painter.drawRect(0, h - b, w, b);
        painter.drawRect(0, 0, b, h);
        painter.drawRect(w - b, 0, b, h);
    }
}

PLine::PLine(
    QWidget* parent, const QString& objectName, QPoint from, QPoint to, const QColor& color, Qt::PenStyle style)
    : QWidget(parent), m_color(color), m_style(style)
{
    setObjectName(objectName);
    setDecorative(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    const QRect box = QRect(from, to).normalized().adjusted(0, 0, 1, 1);
    setGeometry(box);
    m_from = from - box.topLeft();
    m_to = to - box.topLeft();
}

void PLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_color, 1, m_style));
    painter.drawLine(m_from, m_to);
}

namespace {

// A form's background is painted here rather than by Qt's own background fill, which draws the
// picture as a tiled brush: a slow path that Qt makes up for by handing any fill of more than 95
// pieces of lines to the application's thread pool in parts and waiting for them all. The first
// frame of a form then started eight threads (each start waiting for the library loader, busy
// loading the sound library as the first lesson opened), and every later paint waited for their
// hand-offs. Here the picture is copied line by line where it covers the form, and tiled in bands
// of 32 lines elsewhere, all on this thread. The pixels are the same: the form's background
// brush, its picture tiled from the form's top-left corner.
class BackgroundPainter : public QObject {
public:
    using QObject::QObject;

    static constexpr int kBandLines = 32;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            paint(static_cast<QWidget*>(watched), static_cast<QPaintEvent*>(event)->region());
        return false;
    }

private:
    static void paint(QWidget* form, const QRegion& region)
    {
        const QBrush brush = form->palette().brush(form->backgroundRole());
        const QPixmap picture = brush.style() == Qt::TexturePattern ? brush.texture() : QPixmap();
        QPainter painter(form);
        for (const QRect& part : region) {
            // Where the picture covers the part, it is copied as it is, clipped to that one
            // rectangle: a plain copy of lines, the fastest drawing there is.
            if (!picture.isNull() && picture.rect().contains(part)) {
                painter.setClipRect(part);
                painter.drawPixmap(part.topLeft(), picture, part);
                continue;
            }
            // Elsewhere (a picture smaller than its form, tiled, or a plain brush) in bands, one
            // piece of a line per line.
            painter.setClipping(false);
            for (int top = part.top(); top <= part.bottom(); top += kBandLines) {
                const QRect band(part.left(), top, part.width(), std::min(kBandLines, part.bottom() + 1 - top));
                if (!picture.isNull())
                    painter.drawTiledPixmap(band, picture, band.topLeft());
                else
                    painter.fillRect(band, brush);
            }
        }
    }
};

// One for the application, made with it.
BackgroundPainter* backgroundPainter()
{
    static QPointer<BackgroundPainter> filter;
    if (!filter)
        filter = new BackgroundPainter(qApp);
    return filter;
}

} // namespace

void setFormPicture(QWidget* form, const QPixmap& picture)
{
    QPalette p = form->palette();
    p.setBrush(QPalette::Window, QBrush(picture));
    form->setPalette(p);
    form->setAutoFillBackground(true);
    // The filter paints the background (see above); Qt, told the form paints all of itself, does
    // not paint it again.
    form->setAttribute(Qt::WA_OpaquePaintEvent);
    BackgroundPainter* filter = backgroundPainter();
    form->removeEventFilter(filter);
    form->installEventFilter(filter);
}

void centreOn(QWidget* window, QPoint centre)
{
    QRect place(QPoint(0, 0), window->size());
    place.moveCenter(centre);
    window->move(place.topLeft());
}

QWidget* openDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(window) && window->isVisible())
            return window;
    return nullptr;
}

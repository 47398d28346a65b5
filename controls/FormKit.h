// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks shared by every form: twips to pixels, labels, outlined rectangles and lines,
// placed absolutely from the forms' layout tables, and centring a window on a point.

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include "core/Twips.h"

// The look the forms share: photo frames and lines in blue, title shadows in light blue,
// drawn 45 twips right of and below what they shadow.
inline const QColor kFrameBlue { 0x28, 0x70, 0xDB };
inline const QColor kShadowBlue { 0xC2, 0xD8, 0xFC };
constexpr int kShadowOffset = 45;

struct LabelStyle {
    QString family = QStringLiteral("Comic Sans MS");
    qreal pointSize = 12;
    bool bold = false;
    bool underline = false;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool autoSize = false; // the label takes the size of its text
    bool wordWrap = false;
};

// A style in the designed font with the most used settings.
LabelStyle textStyle(qreal pointSize, const QColor& color = Qt::black, bool autoSize = false,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A transparent plain-text label; "&" shows as itself, Hangul falls back to the bundled font.
class PLabel : public QLabel {
    Q_OBJECT
public:
    PLabel(QWidget* parent, const QString& objectName, const QRect& geometry, const QString& text,
        const LabelStyle& style = {});
    // Sets the text and, for an auto-sizing label, fits the label to it.
    void showText(const QString& text);
    void setColor(const QColor& color);
    QColor color() const { return m_color; }

private:
    bool m_autoSize;
    QColor m_color;
};

// A rectangle: outline of the given colour and width, optionally filled. Takes no input.
class PShape : public QWidget {
    Q_OBJECT
public:
    PShape(QWidget* parent, const QString& objectName, const QRect& geometry, const QColor& border, int borderWidth = 1,
        const QColor& fill = QColor());
    QColor fillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_border;
    int m_borderWidth;
    QColor m_fill;
};

// A straight one-pixel line between two points given in the parent's pixels, solid unless a
// pen style is given (Qt::DotLine for a dotted rule). Takes no input.
class PLine : public QWidget {
    Q_OBJECT
public:
    PLine(QWidget* parent, const QString& objectName, QPoint from, QPoint to, const QColor& color,
        Qt::PenStyle style = Qt::SolidLine);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_color;
    Qt::PenStyle m_style;
};

// A form's title: black text over its light-blue shadow, both sized to the text.
struct TitlePair {
    PLabel* text = nullptr;
    PLabel* shadow = nullptr;
    void showText(const QString& title) const
    {
        shadow->showText(title);
        text->showText(title);
    }
};
// `left`, `top` (twips) place the black text; the shadow is created first, so it lies beneath.
constexpr qreal kTitlePointSize = 36;
TitlePair addTitle(QWidget* form, const QString& name, const QString& shadowName, int left, int top,
    const QString& text, qreal pointSize = kTitlePointSize);

// Paints a form's background picture from its top-left corner at natural size.
void setFormPicture(QWidget* form, const QPixmap& picture);

// Moves `window`, at its present size, so that its centre lies on `centre`.
void centreOn(QWidget* window, QPoint centre);

// The first dialog that is open, or none. A dialog inside the full-screen host is not a window of
// its own, so not "modal" to Qt; this finds it too.
QWidget* openDialog();

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/writealong/TraceView.h"

#include <QLineF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QtMath>

#include "controls/FocusRing.h"
#include "language/modPELLAROLANG.h"
#include "lessons/common/StarShape.h"
#include "lessons/writealong/TraceAccessible.h"

namespace {

// The writing paper of the animations: rows of its lines (cap, middle, base and descender
// line), drawn across the view but for a 3-pixel margin.
struct PaperLine {
    double y;
    QColor colour;
    double width;
    QList<qreal> dashes; // in line widths; none: solid
};
// Dash lengths scale with the pen: { 3, 2.5 } at width 2 draws 6 pixels and leaves out 5, while {
// 2, 3 } at width 1 draws 2 and leaves out 3.
const PaperLine kPaperLines[] = {
    { 156.8, QColor(205, 218, 240), 1, { 2, 3 } },
    { 28, QColor(112, 152, 222), 2, {} },
    { 60.2, QColor(150, 182, 232), 2, { 3, 2.5 } },
    { 124.6, QColor(52, 104, 200), 2, {} },
};
constexpr double kPaperMargin = 3;

// The arrow runs along the stroke from just past the start dot for this many pixels.
constexpr double kArrowFrom = 10;
constexpr double kArrowLength = 22;
constexpr double kArrowHead = 5;

// An empty line draws nothing, so paintEvent can pass the ink and the kept pieces without asking
// whether there are any.
void drawLine(QPainter& painter, const QList<QPointF>& line, const QColor& colour, double width)
{
    if (line.isEmpty())
        return;
    // The rectangle is null only when both its width and height are zero, that is, when all points
    // coincide; a level or upright line still has one extent and goes on to the polyline.
    if (QPolygonF(line)
            .boundingRect()
            .isNull()) { // a dot: a disc a little wider than the ink, as the animations draw it
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(line.first(), width / 2 * 1.25, width / 2 * 1.25);
        return;
    }
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line.constData(), int(line.size()));
}

// The part of `path` from `from` to `to` pixels along it.
QList<QPointF> stretch(const QList<QPointF>& path, double from, double to)
{
    QList<QPointF> out;
    double along = 0;
    for (qsizetype i = 1; i < path.size(); ++i) {
        const QLineF piece(path.at(i - 1), path.at(i));
        const double next = along + piece.length();
        // Pieces that overlap the range are cut to it, and those without length are skipped
        // because the cuts divide by the length. On (0,0), (20,0), (50,0), the range 10 to 32
        // gives (10,0) from the first piece, its end (20,0), then (32,0), which is 12/30 along the
        // second. A range from 0 to 0 gives the start point twice, which drawLine shows as a disc.
        if (next >= from && along <= to && piece.length() > 0) {
            if (out.isEmpty())
                out.append(piece.pointAt(qMax(0.0, from - along) / piece.length()));
            out.append(piece.pointAt(qMin(1.0, (to - along) / piece.length())));
        }
        along = next;
    }
    return out;
}

void drawArrow(QPainter& painter, const QList<QPointF>& stroke)
{
    // The shaft covers the pixels from 10 to 32 along the stroke and ends sooner on a shorter one;
    // a dot, or a stroke that ends before 10, yields no points and gets no arrow.
    const QList<QPointF> shaft = stretch(stroke, kArrowFrom, kArrowFrom + kArrowLength);
    if (shaft.size() < 2)
        return;
    painter.setPen(QPen(TraceView::kStartDot, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(shaft.constData(), int(shaft.size()));
    const QPointF tip = shaft.last();
    QLineF back(tip, shaft.at(shaft.size() - 2));
    if (back.length() <= 0)
        return;
    // The line starts at the tip and points back along the shaft; setting length and angle keeps
    // that start, so both barbs hang from the tip. For a shaft running right, back has the angle
    // 180 and the barbs 215 and 145.
    back.setLength(kArrowHead);
    QLineF left = back, right = back;
    left.setAngle(back.angle() + 35);
    right.setAngle(back.angle() - 35);
    painter.drawLine(left);
    painter.drawLine(right);
}

void drawStartDot(QPainter& painter, QPointF at, int number)
{
    // A white rim sets the dot apart from green strokes already traced beneath it.
    painter.setPen(QPen(TraceView::kPaper, 1.5));
    painter.setBrush(TraceView::kStartDot);
    painter.drawEllipse(at, TraceView::kDotRadius, TraceView::kDotRadius);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRectF box(at.x() - TraceView::kDotRadius, at.y() - TraceView::kDotRadius, 2 * TraceView::kDotRadius,
        2 * TraceView::kDotRadius);
    painter.drawText(box, Qt::AlignCenter, QString::number(number));
}

void drawStar(QPainter& painter, QPointF centre, double outer, double inner)
{
    const QPolygonF star = starOutline(centre, outer, inner);
    painter.setPen(QPen(QColor(214, 140, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(TraceView::kStar);
    painter.drawPolygon(star);
}

} // namespace

TraceView::TraceView(QWidget* parent)
    : QWidget(parent), m_fade(new QVariantAnimation(this)), m_guide(new QVariantAnimation(this))
{
    // The widget is exactly as large as the letter view, so mouse positions are stroke coordinates
    // already and reach the model unconverted.
    setFixedSize(int(LetterStrokes::kViewWidth), int(LetterStrokes::kViewHeight));
    // Qt no longer clears the background before painting, which obliges paintEvent to fill the
    // whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    installTraceAccessibility();
    m_fade->setObjectName(QStringLiteral("fade"));
    m_guide->setObjectName(QStringLiteral("guide"));
    m_guide->setStartValue(0.0);
    m_guide->setEndValue(1.0);
    connect(m_guide, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // Reached only when the guide runs to its end, not when start() stops it midway. The stroke's
    // own path is then traced as if the child had drawn it, so guided and drawn strokes advance
    // the model in the same way.
    connect(m_guide, &QVariantAnimation::finished, this, [this] {
        const int next = m_model.nextStroke();
        if (next >= m_model.strokeCount())
            return;
        // A copy, so that the line outlives the model's strokes if a listener to the signals from
        // accept() starts another letter.
        const StrokePath stroke = m_model.strokes().at(next);
        accept(stroke, m_model.trace(stroke));
    });
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setDuration(kFadeMs);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        m_rejected.clear();
        update();
    });
}

void TraceView::start(QList<StrokePath> strokes)
{
    // Stopped before the model is replaced, so a guide begun for the old letter cannot complete a
    // stroke of the new one.
    m_guide->stop();
    m_model = TraceModel(std::move(strokes));
    m_traced.clear();
    m_rejected.clear();
    m_fade->stop();
    m_star = false;
    update();
}

void TraceView::showStar()
{
    m_star = true;
    update();
}

bool TraceView::fading() const
{
    return m_fade->state() != QAbstractAnimation::Stopped;
}

bool TraceView::guiding() const
{
    return m_guide->state() != QAbstractAnimation::Stopped;
}

void TraceView::guideNextStroke()
{
    const int next = m_model.nextStroke();
    // A guide does not start over a running one or over a line being drawn; mousePressEvent
    // refuses presses during a guide in turn, so the two never share the model's ink.
    if (guiding() || !m_model.ink().isEmpty() || next >= m_model.strokeCount())
        return;
    double length = 0;
    const StrokePath& stroke = m_model.strokes().at(next);
    for (qsizetype i = 1; i < stroke.size(); ++i)
        length += QLineF(stroke.at(i - 1), stroke.at(i)).length();
    // Duration grows with the stroke's length: at a speed of 100, 200 pixels would take 2000 ms.
    // The minimum also covers a dot, whose length is 0.
    m_guide->setDuration(qMax(kGuideMinMs, int(length / kGuideSpeed * 1000)));
    m_guide->start();
}

QString TraceView::spokenName() const
{
    const int count = m_model.strokeCount();
    // Strokes are counted from 1 for the listener: with one of three traced, the numbers are 2 and
    // 3. Once all three are traced, the cap keeps 3 and 3 instead of 4 and 3.
    return InterfaceText(TextId::TracingArea)
        .arg(qMin(m_model.nextStroke() + 1, qMax(1, count)))
        .arg(count);
}

// Mouse lines and guided strokes both end here, after the model has judged them and moved on; this
// only records what to paint and tells the listeners.
void TraceView::accept(const QList<QPointF>& line, TraceModel::Verdict verdict)
{
    update();
    switch (verdict) {
    case TraceModel::Verdict::Rejected:
        m_rejected = line;
        // Starting a running animation does nothing, so it is stopped first; a second rejected
        // line then fades from full strength.
        m_fade->stop();
        m_fade->start();
        emit rejected();
        return;
    case TraceModel::Verdict::Begun:
        // The model keeps the piece itself, and paintEvent draws it from begun().
        return;
    case TraceModel::Verdict::Accepted:
    case TraceModel::Verdict::Finished:
        break;
    }
    m_traced.append(line);
    // The model already points to the next stroke, so a screen reader that asks for the name now
    // hears the new number.
    announceTraceChange(this);
    if (verdict == TraceModel::Verdict::Finished)
        emit finished();
}

void TraceView::keyPressEvent(QKeyEvent* event)
{
    if (!FocusRing::pressByKey(event, [this] { guideNextStroke(); }))
        QWidget::keyPressEvent(event);
}

void TraceView::focusInEvent(QFocusEvent* event)
{
    // The focus ring is drawn in paintEvent, hence the repaint when focus comes or goes.
    QWidget::focusInEvent(event);
    update();
}

void TraceView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TraceView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_model.isFinished() || guiding())
        return;
    m_model.press(event->position());
    update();
}

void TraceView::mouseMoveEvent(QMouseEvent* event)
{
    // A move event names no single button as its cause, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_model.move(event->position());
    update();
}

void TraceView::mouseReleaseEvent(QMouseEvent* event)
{
    // Empty ink means that no press was taken, for instance one made during a guide. Without this
    // test the model would answer Rejected and a fade would start for a line never drawn.
    if (event->button() != Qt::LeftButton || m_model.ink().isEmpty())
        return;
    const TraceModel::Verdict verdict = m_model.release(event->position());
    // Read after release(), which sets it; it includes earlier pieces when the line went on from
    // them.
    accept(m_model.lastLine(), verdict);
}

// Painted from bottom to top: paper, ghost letter, pulse, traced lines, fading rejected line, kept
// pieces, then arrow and start dot, with the current ink above them so that it shows where it
// leaves the dot.
void TraceView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kPaper);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PaperLine& line : kPaperLines) {
        QPen pen(line.colour, line.width, Qt::SolidLine, Qt::FlatCap);
        if (!line.dashes.isEmpty())
            pen.setDashPattern(line.dashes);
        painter.setPen(pen);
        painter.drawLine(QPointF(kPaperMargin, line.y), QPointF(width() - kPaperMargin, line.y));
    }
    for (const StrokePath& stroke : m_model.strokes())
        drawLine(painter, stroke, kGhost, kInkWidth);

    const int next = m_model.nextStroke();
    const bool finished = m_model.isFinished();
    // Half a sine wave: 0 at the start of the fade, 1 halfway, 0 again at the end. A finished
    // letter gets none, because next then lies past the last stroke and could not be looked up
    // below.
    const double pulseLevel = fading() && !finished ? qSin(M_PI * m_fade->currentValue().toDouble()) : 0;
    if (pulseLevel > 0) {
        QColor pulse = kPulse;
        pulse.setAlphaF(float(pulseLevel));
        drawLine(painter, m_model.strokes().at(next), pulse, kInkWidth);
    }
    for (const QList<QPointF>& line : m_traced)
        drawLine(painter, line, kTraced, kInkWidth);
    if (!m_rejected.isEmpty() && fading()) {
        QColor fading = kPen;
        fading.setAlphaF(float(1.0 - m_fade->currentValue().toDouble()));
        drawLine(painter, m_rejected, fading, kInkWidth);
    }
    drawLine(painter, m_model.begun(), kPen, kInkWidth);
    // A letter without strokes never counts as finished, so the index is checked as well.
    if (!finished && next < m_model.strokeCount()) {
        const StrokePath& stroke = m_model.strokes().at(next);
        if (guiding()) {
            double length = 0;
            for (qsizetype i = 1; i < stroke.size(); ++i)
                length += QLineF(stroke.at(i - 1), stroke.at(i)).length();
            // The animated value is the share of the stroke's length shown so far: at 0.5, a
            // stroke of 120 pixels is drawn up to 60.
            drawLine(painter, stretch(stroke, 0, length * m_guide->currentValue().toDouble()), kPen, kInkWidth);
        }
        drawArrow(painter, stroke);
        // A rejected line makes the dot of the stroke that is due pulse: where to start again.
        if (pulseLevel > 0) {
            painter.setPen(QPen(kStartDot, 2.5));
            painter.setBrush(Qt::NoBrush);
            // The ring swells from 2 to 9 pixels outside the dot's radius and back; at half
            // strength it stands 5.5 outside.
            const double ring = kDotRadius + 2 + 7 * pulseLevel;
            painter.drawEllipse(stroke.first(), ring, ring);
        }
        drawStartDot(painter, stroke.first(), next + 1);
    }
    drawLine(painter, m_model.ink(), kPen, kInkWidth);
    if (m_star)
        drawStar(painter, QPointF(width() - 20, 17), 15, 6.5);
    FocusRing::paint(painter, rect(), this);
}

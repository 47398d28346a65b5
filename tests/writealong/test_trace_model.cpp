// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Tracing the delivered letters: every letter's own strokes are accepted, drawn exactly or with
// a child's wobble and offset; a stroke backwards, strokes out of order, a scribble, a tap and a
// line that wanders off halfway are rejected and leave the next stroke where it was.

#include <QtMath>

#include "content/LetterStrokes.h"
#include "lessons/writealong/TraceModel.h"
#include "support/TestSupport.h"

namespace {

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

QList<StrokePath> strokesOf(QChar letter)
{
    static const LetterStrokes delivered = LetterStrokes::FromResource();
    return delivered.Strokes(letter);
}

QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

// The path's direction at point i, turned a quarter to the left.
QPointF normalAt(const StrokePath& path, qsizetype i)
{
    const QPointF d = unit(path.at(std::min(i + 1, path.size() - 1)) - path.at(std::max<qsizetype>(i - 1, 0)));
    return { d.y(), -d.x() };
}

QPointF centreOf(const QList<StrokePath>& strokes)
{
    QPointF sum;
    int count = 0;
    for (const StrokePath& s : strokes)
        for (QPointF p : s) {
            sum += p;
            ++count;
        }
    return sum / count;
}

// The path as a child's mouse draws it: shifted by `offset`, wobbling `amplitude` pixels to
// either side, and reported only every third point.
QList<QPointF> wobbled(const StrokePath& path, QPointF offset, double amplitude)
{
    QList<QPointF> line;
    double along = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (i > 0)
            along += QLineF(path.at(i - 1), path.at(i)).length();
        if (i % 3 == 0 || i == path.size() - 1)
            line.append(path.at(i) + offset + normalAt(path, i) * amplitude * std::sin(along / 7));
    }
    return line;
}

QList<QPointF> reversed(const StrokePath& path)
{
    return QList<QPointF>(path.crbegin(), path.crend());
}

// Back and forth 30 pixels either side of the start, working downwards.
QList<QPointF> scribble(QPointF start)
{
    QList<QPointF> line { start };
    for (int k = 1; k <= 14; ++k)
        line.append(start + QPointF(k % 2 ? 30 : -30, 4 * k));
    line.append(start + QPointF(0, 60));
    return line;
}

// The path, but its middle fifth drawn 30 pixels off to the side away from the letter's centre.
QList<QPointF> wanderingOff(const StrokePath& path, QPointF centre)
{
    QList<QPointF> line(path.cbegin(), path.cend());
    const qsizetype from = path.size() * 2 / 5, to = path.size() * 3 / 5;
    for (qsizetype i = from; i <= to; ++i) {
        QPointF n = normalAt(path, i);
        if (QPointF::dotProduct(n, path.at(i) - centre) < 0)
            n = -n;
        line[i] += n * 30;
    }
    return line;
}

// Traces strokes 0 .. k-1 exactly, so that stroke k is next.
void traceUpTo(TraceModel& model, int k)
{
    for (int i = 0; i < k; ++i)
        model.Trace(model.Strokes().at(i));
}

} // namespace

class TestTraceModel : public QObject {
    Q_OBJECT
private slots:
    void everyLetter_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("kind");
        for (QChar letter : kLetters)
            for (const char* kind : { "exact", "wobble", "backwards", "wrong order", "scribble", "dot", "leaves band" })
                if (strcmp(kind, "wrong order") != 0 || strokesOf(letter).size() > 1)
                    QTest::newRow(qPrintable(QString(letter) + ' ' + kind)) << letter << QString::fromLatin1(kind);
    }
    void everyLetter()
    {
        QFETCH(QChar, letter);
        QFETCH(QString, kind);
        const QList<StrokePath> strokes = strokesOf(letter);
        QVERIFY(!strokes.isEmpty());
        TraceModel model(strokes);
        const int count = model.StrokeCount();

        if (kind == "exact" || kind == "wobble") {
            for (int k = 0; k < count; ++k) {
                const StrokePath& path = strokes.at(k);
                const QList<QPointF> line = kind == "exact" ? path : wobbled(path, QPointF(5, -4), 4);
                const auto expected = k + 1 < count ? TraceModel::Verdict::Accepted : TraceModel::Verdict::Finished;
                QVERIFY2(model.Trace(line) == expected, qPrintable(QStringLiteral("stroke %1").arg(k + 1)));
            }
            QVERIFY(model.IsFinished());
            return;
        }

        // Each stroke in turn: the wrong line must be rejected, whatever came before.
        const QPointF centre = centreOf(strokes);
        int tried = 0;
        for (int k = 0; k < count; ++k) {
            const StrokePath& path = strokes.at(k);
            QList<QList<QPointF>> wrong;
            if (kind == "backwards" && path.size() > 1)
                wrong = { reversed(path) };
            else if (kind == "wrong order")
                for (int j = 0; j < count; ++j)
                    if (j != k)
                        wrong.append(strokes.at(j));
            if (kind == "scribble")
                wrong = { scribble(path.first()) };
            if (kind == "dot" && path.size() > 1)
                wrong = { { path.first() }, { path.first(), path.first() + QPointF(1, 1) } };
            if (kind == "leaves band" && path.size() > 1)
                wrong = { wanderingOff(path, centre) };
            for (const QList<QPointF>& line : wrong) {
                model.Restart();
                traceUpTo(model, k);
                QCOMPARE(model.NextStroke(), k);
                QVERIFY2(model.Trace(line) == TraceModel::Verdict::Rejected,
                    qPrintable(QStringLiteral("stroke %1").arg(k + 1)));
                QCOMPARE(model.NextStroke(), k);
                ++tried;
            }
        }
        QVERIFY(tried > 0);
    }

    // Where the tolerances end: l is one straight stroke down, O a loop back to its start.
    void toleranceEdges_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<double>("cut");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("l 12 to the side") << QChar('l') << QPointF(12, 0) << 0.0 << true;
        QTest::newRow("l 16 to the side") << QChar('l') << QPointF(16, 0) << 0.0 << false;
        QTest::newRow("l 15 too low, overshooting") << QChar('l') << QPointF(0, 15) << 0.0 << true;
        QTest::newRow("l stopping 15 short") << QChar('l') << QPointF() << 15.0 << true;
        QTest::newRow("l stopping 25 short") << QChar('l') << QPointF() << 25.0 << false;
        QTest::newRow("O 12 to the side") << QChar('O') << QPointF(-12, 0) << 0.0 << true;
        QTest::newRow("O 12 up and 12 left") << QChar('O') << QPointF(-12, -12) << 0.0 << false;
        QTest::newRow("O stopping 30 short") << QChar('O') << QPointF() << 30.0 << false;
    }
    void toleranceEdges()
    {
        QFETCH(QChar, letter);
        QFETCH(QPointF, offset);
        QFETCH(double, cut);
        QFETCH(bool, accepted);
        const StrokePath path = strokesOf(letter).first();
        // The path shifted by `offset`, its last `cut` pixels left out.
        double left = 0;
        for (qsizetype i = 1; i < path.size(); ++i)
            left += QLineF(path.at(i - 1), path.at(i)).length();
        QList<QPointF> line { path.first() + offset };
        for (qsizetype i = 1; i < path.size(); ++i) {
            left -= QLineF(path.at(i - 1), path.at(i)).length();
            if (left >= cut)
                line.append(path.at(i) + offset);
        }
        TraceModel model({ path });
        QCOMPARE(model.Trace(line) != TraceModel::Verdict::Rejected, accepted);
    }

    // The pointer events one by one, as the view delivers them.
    void pressMoveRelease()
    {
        TraceModel model(strokesOf(QLatin1Char('i')));
        QCOMPARE(model.StrokeCount(), 2);
        const StrokePath stem = model.Strokes().at(0);
        model.Press(stem.first());
        for (QPointF p : stem)
            model.Move(p);
        QVERIFY(model.Ink().size() > 10);
        QCOMPARE(model.Release(stem.last()), TraceModel::Verdict::Accepted);
        QVERIFY(model.Ink().isEmpty());
        QCOMPARE(model.NextStroke(), 1);

        // A tap on the dot finishes the letter; nothing counts afterwards.
        const QPointF dot = model.Strokes().at(1).first();
        model.Press(dot + QPointF(3, -2));
        QCOMPARE(model.Release(dot + QPointF(3, -2)), TraceModel::Verdict::Finished);
        QVERIFY(model.IsFinished());
        model.Press(dot);
        QCOMPARE(model.Release(dot), TraceModel::Verdict::Rejected);
        QCOMPARE(model.NextStroke(), 2);

        model.Restart();
        QCOMPARE(model.NextStroke(), 0);
        QVERIFY(!model.IsFinished());
    }

    void oddInput_data()
    {
        QTest::addColumn<QList<QPointF>>("line");
        const StrokePath stem = strokesOf(QLatin1Char('l')).first();
        const double nan = qQNaN(), inf = qInf();
        QTest::newRow("nothing") << QList<QPointF>();
        QTest::newRow("not a number at the start") << QList<QPointF> { QPointF(nan, nan), stem.last() };
        QTest::newRow("not a number in the middle") << QList<QPointF> { stem.first(), QPointF(nan, 3), stem.last() };
        QTest::newRow("infinity") << QList<QPointF> { stem.first(), QPointF(inf, -inf), stem.last() };
        QTest::newRow("far beyond the view") << QList<QPointF> { stem.first(), QPointF(1e12, 1e12), stem.last() };
        QList<QPointF> shaking { stem.first() };
        for (int i = 0; i < TraceModel::kMaxInkPoints + 10; ++i)
            shaking.append(stem.first() + QPointF(i % 2 ? 3 : -3, 0));
        shaking.append(stem);
        QTest::newRow("more points than the ink keeps") << shaking;
    }
    void oddInput()
    {
        QFETCH(QList<QPointF>, line);
        TraceModel model(strokesOf(QLatin1Char('l')));
        QCOMPARE(model.Trace(line), TraceModel::Verdict::Rejected);
        QCOMPARE(model.NextStroke(), 0);
    }

    void withoutPressOrStrokes()
    {
        TraceModel model(strokesOf(QLatin1Char('l')));
        model.Move(QPointF(10, 10));
        QVERIFY(model.Ink().isEmpty());
        QCOMPARE(model.Release(model.Strokes().first().first()), TraceModel::Verdict::Rejected);

        TraceModel empty;
        empty.Press(QPointF(50, 50));
        QCOMPARE(empty.Release(QPointF(50, 50)), TraceModel::Verdict::Rejected);
        QVERIFY(!empty.IsFinished());
        QCOMPARE(empty.Trace({ QPointF(1, 1), QPointF(2, 2) }), TraceModel::Verdict::Rejected);
    }
};

PELLARO_TEST_MAIN(TestTraceModel)
#include "test_trace_model.moc"

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Tracing the delivered letters: every letter's own strokes are accepted, drawn exactly or with
// a child's wobble and offset, or in pieces; a stroke backwards, strokes out of order, a
// scribble, a tap and a line that wanders off halfway are not and leave the next stroke where it
// was. The table of what passes (docs/tracing.md) is checked against synthetic children's
// traces of every letter.

#include <QtMath>

#include "content/LetterStrokes.h"
#include "lessons/writealong/TraceModel.h"
#include "support/TestSupport.h"

namespace {

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

QList<StrokePath> strokesOf(QChar letter)
{
    static const LetterStrokes delivered = LetterStrokes::fromResource();
    return delivered.strokes(letter);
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

// The path with every point shaken by up to `jitter` pixels (a fixed pattern), every point
// reported, and every eighth step going back two points: a slow, hesitant hand.
QList<QPointF> slowAndShaky(const StrokePath& path, double jitter)
{
    QList<QPointF> line;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const double a = std::sin(i * 12.9898) * 43758.5453;
        const double b = std::sin(i * 78.233) * 12345.6789;
        const QPointF shake((a - std::floor(a)) * 2 - 1, (b - std::floor(b)) * 2 - 1);
        line.append(path.at(i) + shake * jitter);
        if (i % 8 == 7 && i >= 2)
            line.append(path.at(i - 2));
    }
    return line;
}

// One stroke as a child draws it, in the pieces the pen draws it in.
QList<QList<QPointF>> childLine(const QString& kind, double size, const StrokePath& path, QPointF centre)
{
    if (kind == "wobble")
        return { wobbled(path, QPointF(), size) };
    if (kind == "shift") // off to one side and down, the same way for every stroke
        return { wobbled(path, QPointF(size, size) / std::sqrt(2.0), 0) };
    if (kind == "slow")
        return { slowAndShaky(path, size) };
    if (kind == "scale") {
        QList<QPointF> line;
        for (QPointF p : path)
            line.append(centre + (p - centre) * size);
        return { line };
    }
    if (kind == "lifts" && path.size() > 3) { // lifted at a third and two thirds
        const qsizetype a = path.size() / 3, b = 2 * path.size() / 3;
        const QPointF off(size / std::sqrt(2.0), -size / std::sqrt(2.0));
        return { QList<QPointF>(path.cbegin(), path.cbegin() + a + 1),
            QList<QPointF> { path.at(a) + off } + QList<QPointF>(path.cbegin() + a + 1, path.cbegin() + b + 1),
            QList<QPointF> { path.at(b) + off } + QList<QPointF>(path.cbegin() + b + 1, path.cend()) };
    }
    if (kind == "backwards" && path.size() > 1)
        return { reversed(path) };
    if (kind == "scribble")
        return { scribble(path.first()) };
    return { path };
}

// Traces strokes 0 .. k-1 exactly, so that stroke k is next.
void traceUpTo(TraceModel& model, int k)
{
    for (int i = 0; i < k; ++i)
        model.trace(model.strokes().at(i));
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
        const int count = model.strokeCount();

        if (kind == "exact" || kind == "wobble") {
            for (int k = 0; k < count; ++k) {
                const StrokePath& path = strokes.at(k);
                const QList<QPointF> line = kind == "exact" ? path : wobbled(path, QPointF(5, -4), 4);
                const auto expected = k + 1 < count ? TraceModel::Verdict::Accepted : TraceModel::Verdict::Finished;
                QVERIFY2(model.trace(line) == expected, qPrintable(QStringLiteral("stroke %1").arg(k + 1)));
            }
            QVERIFY(model.isFinished());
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
                model.restart();
                traceUpTo(model, k);
                QCOMPARE(model.nextStroke(), k);
                // A tap on the start dot is a beginning kept for the next piece, no more.
                const TraceModel::Verdict wanted =
                    kind == "dot" ? TraceModel::Verdict::Begun : TraceModel::Verdict::Rejected;
                QVERIFY2(model.trace(line) == wanted, qPrintable(QStringLiteral("stroke %1").arg(k + 1)));
                QCOMPARE(model.nextStroke(), k);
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
        QCOMPARE(model.trace(line) == TraceModel::Verdict::Finished, accepted);
    }

    // A stroke drawn in pieces: each piece that goes on where the last one stopped (within the
    // start radius) adds to it, and the pieces together trace the stroke. A piece that starts
    // elsewhere drops what was kept; a line that stops short is kept, not rejected.
    void strokeInPieces_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QList<double>>("cuts"); // where the pen lifts, as fractions of the path
        QTest::addColumn<QPointF>("resume"); // how far from the lift point each next piece starts
        QTest::addColumn<bool>("traced");
        QTest::newRow("l in two") << QChar('l') << QList<double> { 0.5 } << QPointF() << true;
        QTest::newRow("l in three, resumed 10 off") << QChar('l') << QList<double> { 0.3, 0.7 } << QPointF(10, 0)
                                                   << true;
        QTest::newRow("O in two, resumed 8 back") << QChar('O') << QList<double> { 0.6 } << QPointF(-5, -6) << true;
        QTest::newRow("S in four") << QChar('S') << QList<double> { 0.25, 0.5, 0.75 } << QPointF(3, 3) << true;
        QTest::newRow("l resumed 25 away") << QChar('l') << QList<double> { 0.5 } << QPointF(25, 0) << false;
    }
    void strokeInPieces()
    {
        QFETCH(QChar, letter);
        QFETCH(QList<double>, cuts);
        QFETCH(QPointF, resume);
        QFETCH(bool, traced);
        const StrokePath path = strokesOf(letter).first();
        TraceModel model({ path, path }); // a second stroke, so the first one gives Accepted
        QList<double> bounds = cuts;
        bounds.prepend(0);
        bounds.append(1);
        TraceModel::Verdict verdict = TraceModel::Verdict::Rejected;
        for (qsizetype piece = 0; piece + 1 < bounds.size(); ++piece) {
            const qsizetype from = qsizetype(bounds.at(piece) * (path.size() - 1));
            const qsizetype to = qsizetype(bounds.at(piece + 1) * (path.size() - 1));
            QList<QPointF> line;
            for (qsizetype i = from; i <= to; ++i)
                line.append(path.at(i));
            if (piece > 0)
                line.prepend(path.at(from) + resume);
            verdict = model.trace(line);
            if (piece + 2 < bounds.size() && traced)
                QCOMPARE(verdict, TraceModel::Verdict::Begun);
        }
        QCOMPARE(verdict == TraceModel::Verdict::Accepted, traced);
        QCOMPARE(model.nextStroke(), traced ? 1 : 0);
        QVERIFY(model.begun().isEmpty() || !traced);
    }

    // A piece drawn well after one that was not: a fresh start at the stroke's start still
    // traces it, and a rejected line leaves nothing kept.
    void freshStartAfterPieces()
    {
        const StrokePath path = strokesOf(QLatin1Char('l')).first();
        TraceModel model({ path });
        const QList<QPointF> half(path.cbegin(), path.cbegin() + path.size() / 2);
        QCOMPARE(model.trace(half), TraceModel::Verdict::Begun);
        QCOMPARE(model.begun().size(), half.size());
        QCOMPARE(model.trace(path), TraceModel::Verdict::Finished); // from the top again, whole
        model.restart();
        QCOMPARE(model.trace(half), TraceModel::Verdict::Begun);
        QCOMPARE(model.trace(scribble(half.last())), TraceModel::Verdict::Rejected);
        QVERIFY(model.begun().isEmpty());
    }

    // The table of docs/tracing.md: synthetic children's traces of all 52 letters, and how many
    // letters pass under each. A child's mouse wobbles across the path, starts off to one side,
    // draws slowly with small jitter and hesitations, lifts the pen, and writes the letter
    // smaller or larger than the ghost. Each row is the share of letters whose every stroke
    // passes; the rules hold the rows that must pass at all letters and those that must fail at
    // all of them.
    void childTraces_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("lettersPassing"); // of 52; -1: reported only
        QTest::newRow("exact") << "exact" << 0.0 << 52;
        QTest::newRow("wobble 4") << "wobble" << 4.0 << 52;
        QTest::newRow("wobble 8") << "wobble" << 8.0 << 52;
        QTest::newRow("wobble 11") << "wobble" << 11.0 << 52;
        QTest::newRow("wobble 14") << "wobble" << 14.0 << 52;
        QTest::newRow("wobble 22") << "wobble" << 22.0 << 0;
        QTest::newRow("shift 8") << "shift" << 8.0 << 52;
        QTest::newRow("shift 12") << "shift" << 12.0 << 52;
        QTest::newRow("shift 16") << "shift" << 16.0 << -1;
        QTest::newRow("shift 20") << "shift" << 20.0 << 0;
        QTest::newRow("slow, jitter 3") << "slow" << 3.0 << 52;
        QTest::newRow("slow, jitter 5") << "slow" << 5.0 << 52;
        QTest::newRow("slow, jitter 6") << "slow" << 6.0 << -1;
        QTest::newRow("pen lifts 2, resumed 6 off") << "lifts" << 6.0 << 52;
        QTest::newRow("pen lifts 2, resumed 12 off") << "lifts" << 12.0 << 52;
        QTest::newRow("pen lifts 2, resumed 24 off") << "lifts" << 24.0 << 0;
        QTest::newRow("small 0.85") << "scale" << 0.85 << 52;
        QTest::newRow("small 0.7") << "scale" << 0.7 << -1;
        QTest::newRow("large 1.15") << "scale" << 1.15 << 52;
        QTest::newRow("large 1.3") << "scale" << 1.3 << -1;
        QTest::newRow("backwards") << "backwards" << 0.0 << 0;
        QTest::newRow("scribble") << "scribble" << 0.0 << 0;
    }
    void childTraces()
    {
        QFETCH(QString, kind);
        QFETCH(double, size);
        QFETCH(int, lettersPassing);
        int passing = 0;
        QStringList failed;
        for (QChar letter : kLetters) {
            const QList<StrokePath> strokes = strokesOf(letter);
            const QPointF centre = centreOf(strokes);
            TraceModel model(strokes);
            for (int k = 0; k < strokes.size() && model.nextStroke() == k; ++k)
                for (const QList<QPointF>& piece : childLine(kind, size, strokes.at(k), centre))
                    model.trace(piece);
            if (model.isFinished())
                ++passing;
            else
                failed << QString(letter);
        }
        qInfo("%s: %d of 52 letters pass%s", QTest::currentDataTag(), passing,
            failed.isEmpty() || failed.size() == 52 ? "" : qPrintable(" (not " + failed.join(QString()) + ")"));
        if (lettersPassing >= 0)
            QCOMPARE(passing, lettersPassing);
    }

    // The pointer events one by one, as the view delivers them.
    void pressMoveRelease()
    {
        TraceModel model(strokesOf(QLatin1Char('i')));
        QCOMPARE(model.strokeCount(), 2);
        const StrokePath stem = model.strokes().at(0);
        model.press(stem.first());
        for (QPointF p : stem)
            model.move(p);
        QVERIFY(model.ink().size() > 10);
        QCOMPARE(model.release(stem.last()), TraceModel::Verdict::Accepted);
        QVERIFY(model.ink().isEmpty());
        QCOMPARE(model.nextStroke(), 1);

        // A tap on the dot finishes the letter; nothing counts afterwards.
        const QPointF dot = model.strokes().at(1).first();
        model.press(dot + QPointF(3, -2));
        QCOMPARE(model.release(dot + QPointF(3, -2)), TraceModel::Verdict::Finished);
        QVERIFY(model.isFinished());
        model.press(dot);
        QCOMPARE(model.release(dot), TraceModel::Verdict::Rejected);
        QCOMPARE(model.nextStroke(), 2);

        model.restart();
        QCOMPARE(model.nextStroke(), 0);
        QVERIFY(!model.isFinished());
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
        QCOMPARE(model.trace(line), TraceModel::Verdict::Rejected);
        QCOMPARE(model.nextStroke(), 0);
    }

    void withoutPressOrStrokes()
    {
        TraceModel model(strokesOf(QLatin1Char('l')));
        model.move(QPointF(10, 10));
        QVERIFY(model.ink().isEmpty());
        QCOMPARE(model.release(model.strokes().first().first()), TraceModel::Verdict::Rejected);

        TraceModel empty;
        empty.press(QPointF(50, 50));
        QCOMPARE(empty.release(QPointF(50, 50)), TraceModel::Verdict::Rejected);
        QVERIFY(!empty.isFinished());
        QCOMPARE(empty.trace({ QPointF(1, 1), QPointF(2, 2) }), TraceModel::Verdict::Rejected);
    }
};

PELLARO_TEST_MAIN(TestTraceModel)
#include "test_trace_model.moc"

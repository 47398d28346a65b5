// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the write-along tracing takes on the interface thread: checking the letters' stroke
// paths of the delivered resource (done once, then kept), reading one letter's strokes (each time
// they are asked for), and judging a released line against the longest stroke of
// all letters, drawn exactly and after a long shake on the start dot (near the longest line
// still judged, which bounds the work). Each should stay far below one frame (16 ms).
//
// Run headless: QT_QPA_PLATFORM=offscreen build/bin/bench_trace [rounds]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineF>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "content/LetterStrokes.h"
#include "content/ResourceStore.h"
#include "lessons/writealong/TraceModel.h"

namespace {

// The median time of `rounds` runs of `work`, in milliseconds.
double medianMs(int rounds, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 50;

    const QByteArray bytes = *ResourceStore::read(QStringLiteral("STROKES"), QStringLiteral("LETTERS"));
    LetterStrokes letters;
    const double read = medianMs(rounds, [&] { letters = LetterStrokes::fromJson(bytes); });
    QList<StrokePath> oneLetter;
    const double readLetter = medianMs(rounds, [&] { oneLetter = letters.strokes(QLatin1Char('W')); });

    StrokePath longest;
    auto length = [](const StrokePath& path) {
        double sum = 0;
        for (qsizetype i = 1; i < path.size(); ++i)
            sum += QLineF(path.at(i - 1), path.at(i)).length();
        return sum;
    };
    for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        for (const StrokePath& s : letters.strokes(c))
            if (length(s) > length(longest))
                longest = s;

    // A hand shaking on the start dot for twice the stroke's length, then the stroke: nearly
    // the longest line that is still judged, and judged to the end.
    QList<QPointF> shaky;
    for (double shaken = 0; shaken < 2 * length(longest) + 150; shaken += 6)
        shaky.append(longest.first() + QPointF(shaky.size() % 2 ? 3 : -3, 0));
    shaky += longest;
    bool accepted = false, shakyAccepted = false;
    const double exact = medianMs(rounds, [&] { accepted = TraceModel::traces(longest, longest, {}); });
    const double worst = medianMs(rounds, [&] { shakyAccepted = TraceModel::traces(shaky, longest, {}); });

    std::printf("stroke paths checked: %.2f ms\n", read);
    std::printf("strokes of W read: %.2f ms (%lld strokes)\n", readLetter, qlonglong(oneLetter.size()));
    std::printf("longest stroke (%.0f px, %lld points) traced exactly: %.2f ms (%s)\n", length(longest),
        static_cast<long long>(longest.size()), exact, accepted ? "accepted" : "rejected");
    std::printf(
        "the same stroke after shaking on its start: %.2f ms (%s)\n", worst, shakyAccepted ? "accepted" : "rejected");
    return 0;
}

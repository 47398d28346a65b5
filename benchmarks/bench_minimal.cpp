// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up and memory benchmarks: a minimal Qt Widgets program, nothing of
// Pellaro in it (no fonts of its own, no content), that shows one 670 x 560 window with one
// picture (the menu's background, compiled in).
//
// bench_startup times its first frame from outside, as it times Pellaro's, and ends it. With
// --memory (bench_activity_open) it paints the window once, prints its resident memory and
// ends:  QT_QPA_PLATFORM=offscreen build/bin/bench_minimal --memory

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <cstdio>
#include <cstring>

#include "ProcStatus.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window;
    window.setFixedSize(670, 560);
    window.setPixmap(QPixmap(QStringLiteral(":/minimal/MAIN.jpg")));
    window.show();
    if (argc < 2 || std::strcmp(argv[1], "--memory") != 0)
        return app.exec();
    QCoreApplication::processEvents();
    window.grab();
    QCoreApplication::processEvents();
    std::printf("rss-kb %lld peak-kb %lld\n", statusKb("VmRSS:"), statusKb("VmHWM:"));
    return 0;
}

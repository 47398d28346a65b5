// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench_activity_open's memory figures: a minimal Qt Widgets program, nothing
// of Pellaro in it (no fonts of its own, no content), that shows one 670 x 560 window with one
// picture (the menu's background, compiled in), paints it once and prints its resident memory.
//
// Run headless: QT_QPA_PLATFORM=offscreen build/bin/bench_memory_minimal

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <cstdio>

#include "ProcStatus.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window;
    window.setFixedSize(670, 560);
    window.setPixmap(QPixmap(QStringLiteral(":/minimal/MAIN.jpg")));
    window.show();
    QCoreApplication::processEvents();
    window.grab();
    QCoreApplication::processEvents();
    std::printf("rss-kb %lld peak-kb %lld\n", StatusKb("VmRSS:"), StatusKb("VmHWM:"));
    return 0;
}

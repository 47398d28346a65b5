// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves settings in a loop until it is killed: the subject of test_settings_kill. It goes on
// from the step found in the file, prints "ready" and then the number of every step it has
// saved, one per line, as soon as the save has returned.

#include <QCoreApplication>
#include <cstdio>

#include "SettingsSteps.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    clsREGISTRY store(QString::fromLocal8Bit(argv[1]));
    int step = SettingsSteps::stepOfFile(store);
    if (step < -1)
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        ++step;
        if (!SettingsSteps::save(store, step))
            return 4;
        std::printf("%d\n", step);
        std::fflush(stdout);
    }
}

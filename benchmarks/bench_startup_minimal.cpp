// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench_startup: a minimal Qt Widgets program that opens one 670 x 560 window
// showing one picture (the menu's background, compiled in). bench_startup times its first
// frame from outside, as it times Pellaro's, and ends it.

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window;
    window.setFixedSize(670, 560);
    window.setPixmap(QPixmap(QStringLiteral(":/minimal/MAIN.jpg")));
    window.show();
    return app.exec();
}

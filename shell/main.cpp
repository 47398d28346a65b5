// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>

#include "language/Fonts.h"
#include "shell/CommandLine.h"
#include "shell/Startup.h"

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Pellaro"));
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(PELLARO_VERSION_MAJOR).arg(PELLARO_VERSION_MINOR).arg(PELLARO_VERSION_PATCH));
    // The command line is read before the application object exists: --help, --version and a
    // mistyped option answer without a window and without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (commandLine.action != CommandLine::Action::Run) {
        const QByteArray text = commandLine.output.toLocal8Bit();
        std::fputs(text.constData(), commandLine.exitCode == 0 ? stdout : stderr);
        return commandLine.exitCode;
    }

    startFontConfigurationLoad();
    QApplication app(argc, argv);
    // Ties the window to the installed desktop entry (its icon and name on Wayland desktops).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvel.Pellaro"));
    RegisterBundledFonts();
    Main(commandLine.options);
    return app.exec();
}

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "core/RegularFile.h"
#include "language/Fonts.h"
#include "shell/CommandLine.h"
#include "shell/SessionBus.h"
#include "shell/Startup.h"

namespace {

// While the application object starts: a fatal message (no platform plug-in could start, no
// display to connect to) ends the program with status 2 instead of a crash.
void endOnFatalStartMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "pellaro: %s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        ::_exit(2);
    }
}

} // namespace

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
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.action == CommandLine::Action::HelpAll)
        return printHelpWithQtOptions(arguments);
    if (commandLine.action != CommandLine::Action::Run) {
        const QByteArray text = commandLine.output.toLocal8Bit();
        std::fputs(text.constData(), commandLine.exitCode == 0 ? stdout : stderr);
        return commandLine.exitCode;
    }

    startFontConfigurationLoad();
    // Qt gets its options but the style sheet's, whose file is read here through the regular-file
    // reader, with a cap. A platform that cannot start ends the program with a message and
    // status 2, as a bad option does, not with a crash.
    std::vector<char*> qtArgv;
    for (int i : argumentsForQt(arguments))
        qtArgv.push_back(argv[i]);
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArgv.size()) - 1;
    const QtMessageHandler previous = qInstallMessageHandler(endOnFatalStartMessage);
    QApplication app(qtArgc, qtArgv.data());
    qInstallMessageHandler(previous);
    connectSessionBusAhead();
    if (!commandLine.styleSheetFile.isEmpty()) {
        const RegularFileRead sheet = readRegularFile(commandLine.styleSheetFile, kMaxStyleSheetBytes);
        if (sheet.result == RegularFileRead::Result::Read)
            app.setStyleSheet(QString::fromUtf8(sheet.bytes));
    }
    // Ties the window to the installed desktop entry (its icon and name on Wayland desktops).
    QGuiApplication::setDesktopFileName(QStringLiteral(PELLARO_APP_ID));
    registerBundledFonts();
    Main(commandLine.options);
    return app.exec();
}

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const char* const kDescription = "Pellaro teaches English words to young children: the alphabet, words with their\n"
                                 "photos and voices, and games with them.\n"
                                 "\n"
                                 "Keys: Tab and the arrow keys move between buttons (and the cards of the pairs\n"
                                 "game), Enter or Space presses one or turns the card over, Escape closes the\n"
                                 "lesson or window (not the main menu) or gives the question's usual answer.\n"
                                 "In the tracing area Enter draws the next stroke. In the alphabet, write-along and\n"
                                 "pictures-and-words lessons a letter key chooses that letter.\n"
                                 "F11 switches full screen on and off, M switches the sound off and on (Ctrl+M\n"
                                 "where M chooses a letter), Ctrl+Alt+Q quits, also in kiosk mode.\n"
                                 "\n"
                                 "System-wide defaults for every account: Pellaro/defaults.json in\n"
                                 "$XDG_CONFIG_DIRS (/etc/xdg/Pellaro/defaults.json); the options given here add\n"
                                 "to them.";

// Options that Qt's application object reads itself; accepted here and not listed.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    { "platform", true },
    { "platformpluginpath", true },
    { "platformtheme", true },
    { "plugin", true },
    { "qwindowgeometry", true },
    { "qwindowicon", true },
    { "qwindowtitle", true },
    { "reverse", false },
    { "session", true },
    { "display", true },
    { "style", true },
    { "stylesheet", true },
    { "widgetcount", false },
};

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"),
        QStringLiteral("Start in full screen: the whole window scaled to fit the screen. F11 switches "
                       "between full screen and the window."));
    const QCommandLineOption kiosk(QStringLiteral("kiosk"),
        QStringLiteral("Full screen that a child cannot leave: no Exit button, the window's close "
                       "request and Alt+F4 are ignored and F11 does nothing. Ctrl+Alt+Q quits."));
    const QCommandLineOption mute(QStringLiteral("mute"),
        QStringLiteral("Start without sound. M switches the sound on and off (Ctrl+M in the lessons "
                       "where M chooses a letter)."));
    parser.addOptions({ fullScreen, kiosk, mute });
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine result;
    const QString program =
        arguments.isEmpty() ? QStringLiteral("pellaro") : arguments.first().section(QLatin1Char('/'), -1);
    const auto helpText = [&] {
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), program);
        return text;
    };
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString problem = parser.positionalArguments().isEmpty()
            ? parser.errorText()
            : QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
        result.action = CommandLine::Action::Error;
        result.output = program + QStringLiteral(": ") + problem + QLatin1Char('\n') + helpText();
        result.exitCode = 2;
        return result;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = CommandLine::Action::Help;
        result.output = helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.output = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
            + QLatin1Char('\n');
        return result;
    }
    result.options.fullScreen = parser.isSet(fullScreen);
    result.options.kiosk = parser.isSet(kiosk);
    result.options.mute = parser.isSet(mute);
    return result;
}

RunOptions CombinedRunOptions(const RunOptions& commandLine, const RunOptions& systemDefaults)
{
    RunOptions combined;
    combined.kiosk = commandLine.kiosk || systemDefaults.kiosk;
    combined.fullScreen = commandLine.fullScreen || systemDefaults.fullScreen || combined.kiosk;
    combined.mute = commandLine.mute || systemDefaults.mute;
    // In kiosk mode a school's "mute" is kept: the child cannot switch the sound back on.
    combined.keepMuted = combined.kiosk && systemDefaults.mute;
    combined.lockLanguage = systemDefaults.lockLanguage;
    return combined;
}

// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include "core/HelpLanguages.h"

namespace {

// Turns the program's arguments into a result the caller acts on: an action, the text to print, an
// exit code and the run options. parseCommandLine prints nothing and ends nothing itself; the full
// help with Qt's options has its own function, which creates an application object and so must run
// while none exists. Before Qt gets the arguments, argumentsForQt picks out those it may see, and
// the style sheet's file travels in the result instead. The options from the command line are
// joined last with the system-wide defaults.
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
    // Has to match how Qt reads the option. If it were false for "platform", the "xcb" of
    // "-platform xcb" would count as a positional argument and the whole command line would be
    // refused.
    bool takesValue;
};
// Left out, so refused as unknown although --help-all lists them: the plug-in paths and plug-ins
// (they load code), the QML debugger (it opens a port) and the window icons (Qt reads the file
// whole, whatever it is).
constexpr QtOption kQtOptions[] = {
    { "platform", true },
    { "platformtheme", true },
    { "qwindowgeometry", true },
    { "qwindowtitle", true },
    { "reverse", false },
    { "session", true },
    // X11's (--help-all lists them in an X11 session)
    { "display", true },
    { "name", true },
    { "nograb", false },
    { "dograb", false },
    { "visual", true },
    { "geometry", true },
    { "title", true },
    // the widgets' (Qt lists none of them)
    { "style", true },
    { "stylesheet", true },
};

// "-stylesheet", "--stylesheet", with the file as the next argument or after "=".
bool isStyleSheetOption(const QString& argument, bool* valueFollows)
{
    // One of two leading dashes is dropped, so both spellings meet the same comparisons:
    // "--stylesheet=a.qss" becomes "-stylesheet=a.qss".
    QString name = argument;
    if (name.startsWith(QLatin1String("--")))
        name.remove(0, 1);
    *valueFollows = name == QLatin1String("-stylesheet");
    // The "=" belongs to the prefix, so a longer name such as "-stylesheets" does not match.
    return *valueFollows || name.startsWith(QLatin1String("-stylesheet="));
}

// The parser with every option of the program; Qt's own are accepted and hidden from --help.
struct Parser {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // initialisers of help and version already call this parser.
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption fullScreen { QStringLiteral("fullscreen"),
        QStringLiteral("Start in full screen: the whole window scaled to fit the screen. F11 switches "
                       "between full screen and the window.") };
    QCommandLineOption kiosk { QStringLiteral("kiosk"),
        QStringLiteral("Full screen that a child cannot leave: no Exit button, the window's close "
                       "request and Alt+F4 are ignored and F11 does nothing. Ctrl+Alt+Q quits.") };
    QCommandLineOption mute { QStringLiteral("mute"),
        QStringLiteral("Start without sound. M switches the sound on and off (Ctrl+M in the lessons "
                       "where M chooses a letter).") };
    QCommandLineOption helpLanguage { QStringLiteral("help-language"),
        QStringLiteral("Show the help texts, tooltips and captions in LANGUAGE for this run, until a "
                       "choice is confirmed in the Language window: %1 (or a language code such as "
                       "ja or pt_BR; letter case does not matter).")
            .arg(helpLanguageValues().join(QStringLiteral(", "))),
        QStringLiteral("LANGUAGE") };

    Parser() : help(setUp(parser)), version(parser.addVersionOption())
    {
        parser.addOptions({ fullScreen, kiosk, mute, helpLanguage });
        for (const QtOption& qt : kQtOptions) {
            QCommandLineOption option(QString::fromLatin1(qt.name));
            // A value name is what makes QCommandLineOption expect a value; without one the option
            // is a plain switch.
            if (qt.takesValue)
                option.setValueName(QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }

private:
    static QCommandLineOption setUp(QCommandLineParser& parser)
    {
        // Qt's options are usually written with one dash. In the parser's default mode "-platform"
        // would be read as a row of one-letter options, -p, -l and so on.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QString::fromUtf8(kDescription));
        return parser.addHelpOption();
    }
};

// The name the program was started by, without its folder.
QString programName(const QStringList& arguments)
{
    // "/usr/bin/pellaro" gives "pellaro"; a name without a slash is kept whole.
    return arguments.isEmpty() ? QStringLiteral("pellaro") : arguments.first().section(QLatin1Char('/'), -1);
}

} // namespace

// The first case that applies decides, so the order of the checks matters: an unknown option
// beside --help is an error with exit code 2, and --help beside --version gives the help. An
// ordinary run falls through to the end with the action CommandLine starts with.
CommandLine parseCommandLine(const QStringList& arguments)
{
    Parser options;
    QCommandLineParser& parser = options.parser;

    CommandLine result;
    const QString program = programName(arguments);
    const auto helpText = [&] {
        QString text = parser.helpText();
        // Qt puts this placeholder in the usage line while no application object exists to take
        // the name from.
        text.replace(QStringLiteral("<executable_name>"), program);
        return text;
    };
    // parse() only reports a problem, where process() would print it and end the program. The
    // program takes no positional arguments, so one is an error even when parsing succeeds, and it
    // is the one named if both go wrong.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString problem = parser.positionalArguments().isEmpty()
            ? parser.errorText()
            : QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
        result.action = CommandLine::Action::Error;
        result.output = program + QStringLiteral(": ") + problem + QLatin1Char('\n') + helpText();
        result.exitCode = 2;
        return result;
    }
    // addHelpOption() registers --help-all as well but returns only the --help option, so this one
    // is looked up by name.
    if (parser.isSet(QStringLiteral("help-all"))) {
        result.action = CommandLine::Action::HelpAll;
        return result;
    }
    if (parser.isSet(options.help)) {
        result.action = CommandLine::Action::Help;
        result.output = helpText();
        return result;
    }
    if (parser.isSet(options.version)) {
        result.action = CommandLine::Action::Version;
        result.output = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
            + QLatin1Char('\n');
        return result;
    }
    // A platform may carry parameters after a colon; only the part before it names the plug-in, so
    // "offscreen:x" is looked up as "offscreen".
    const QString platform = parser.value(QStringLiteral("platform")).section(QLatin1Char(':'), 0, 0);
    // Checked before Qt starts, because an application object that cannot load its platform
    // plug-in aborts the process.
    if (parser.isSet(QStringLiteral("platform")) && !installedPlatforms().contains(platform)) {
        result.action = CommandLine::Action::Error;
        result.output = program + QStringLiteral(": there is no platform '%1' here; the platforms are: %2.\n")
                                      .arg(platform, installedPlatforms().join(QStringLiteral(", ")));
        result.exitCode = 2;
        return result;
    }
    result.styleSheetFile = parser.value(QStringLiteral("stylesheet"));
    result.options.fullScreen = parser.isSet(options.fullScreen);
    result.options.kiosk = parser.isSet(options.kiosk);
    result.options.mute = parser.isSet(options.mute);
    if (parser.isSet(options.helpLanguage)) {
        result.options.helpLanguage = helpLanguageFromName(parser.value(options.helpLanguage));
        // An empty name stands for an unknown language here. The options read so far stay in the
        // result, but the action is now Error.
        if (result.options.helpLanguage.isEmpty()) {
            result.action = CommandLine::Action::Error;
            result.output = program + QStringLiteral(": Unknown help language '%1'.\n").arg(parser.value(options.helpLanguage))
                + helpText();
            result.exitCode = 2;
        }
    }
    return result;
}

QList<int> argumentsForQt(const QStringList& arguments)
{
    QList<int> kept;
    for (int i = 0; i < arguments.size(); ++i) {
        bool valueFollows = false;
        // Position 0 is the program's name and is kept whatever it reads.
        if (i > 0 && isStyleSheetOption(arguments.at(i), &valueFollows)) {
            // Skips the file name too. If the option comes last, the index simply passes the end
            // and the loop stops.
            if (valueFollows)
                ++i;
            continue;
        }
        kept << i;
    }
    return kept;
}

QStringList installedPlatforms()
{
    QStringList platforms;
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QStringList plugins =
            QDir(folder + QStringLiteral("/platforms")).entryList({ QStringLiteral("libq*.so") }, QDir::Files);
        for (const QString& plugin : plugins) {
            // Cuts "libq" (4 characters) from the front and ".so" (3) from the end: "libqxcb.so"
            // has 10 characters, so the 3 from position 4 remain, "xcb".
            QStringList names { plugin.mid(4, plugin.size() - 4 - 3) };
            if (names.first().startsWith(QLatin1String("wayland-"))) // its plug-ins answer to "wayland" too
                names << QStringLiteral("wayland");
            // The same name can turn up in several library folders, and each "wayland-" plug-in
            // adds "wayland" again; it is listed once.
            for (const QString& name : names)
                if (!platforms.contains(name))
                    platforms << name;
        }
    }
    platforms.sort();
    return platforms;
}

int printHelpWithQtOptions(const QStringList& arguments)
{
    // Qt lists its own options only while an application object exists: one on the offscreen
    // platform, which needs no display and opens no window. The parser prints the text and ends
    // the process itself.
    const QString program = programName(arguments);
    // QApplication keeps referring to argc and argv, so these buffers are declared before it and
    // outlive it.
    QByteArray name = program.toLocal8Bit();
    QByteArray platformOption("-platform");
    QByteArray platform("offscreen");
    char* argv[] = { name.data(), platformOption.data(), platform.data(), nullptr };
    int argc = 3;
    // Nothing but the help: the platform's set-up keeps its remarks to itself.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    Parser options;
    // A fresh list instead of the caller's arguments, so nothing else given on the command line
    // can turn the help into an error.
    options.parser.process(QStringList { program, QStringLiteral("--help-all") });
    return 0;
}

// A switch is on if either source sets it, so the command line can add to the system defaults but
// not take a default away. With --kiosk and --mute on the command line alone, mute is set but
// keepMuted is not, since that needs the system's mute.
RunOptions combinedRunOptions(const RunOptions& commandLine, const RunOptions& systemDefaults)
{
    RunOptions combined;
    combined.kiosk = commandLine.kiosk || systemDefaults.kiosk;
    // Kiosk mode brings full screen with it, so combined.kiosk must be settled first.
    combined.fullScreen = commandLine.fullScreen || systemDefaults.fullScreen || combined.kiosk;
    combined.mute = commandLine.mute || systemDefaults.mute;
    combined.helpLanguage = commandLine.helpLanguage;
    // In kiosk mode a school's "mute" is kept: the child cannot switch the sound back on.
    combined.keepMuted = combined.kiosk && systemDefaults.mute;
    // Comes from the system defaults alone; a value in the command line's options is ignored.
    combined.lockLanguage = systemDefaults.lockLanguage;
    return combined;
}

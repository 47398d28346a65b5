// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the system-wide defaults: what each option sets, what --help, --version
// and a mistyped option print and return (from the real program, with no display), and which of
// the defaults file, the learner's settings and the command line wins.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "core/RegularFile.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "shell/CommandLine.h"
#include "shell/Startup.h"
#include "shell/SystemDefaults.h"
#include "support/TestSupport.h"

namespace {

// What one run of the program left behind. An exitCode of -1 means that the run gave no usable
// code: it did not finish in time or it crashed. No test expects -1, so either case fails the
// comparison of exit codes.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The real program, with no display and no platform chosen: only the command line can answer.
Run runProgram(const QStringList& arguments)
{
    QProcess process;
    // A copy of this process's environment, so the removals below do not touch the test itself.
    // Variables set with qputenv, such as XDG_CONFIG_DIRS from init(), are in the copy and reach
    // the program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PELLARO_EXE), arguments);
    Run run;
    // A program that opened a window instead of answering would run on, so the wait ends after 20
    // seconds. The second wait, after kill(), lets the process end before QProcess is destroyed,
    // and the untouched Run with its -1 is returned.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // After a crash exitCode() has no meaning and could pass for a real answer, so only a normal
    // exit hands its code on.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Replaces the whole content of the file. The folder must exist, as QFile creates none. A failed
// QVERIFY leaves only this helper: the failure is recorded, but the calling test goes on. The file
// is closed on return, so a reader called next sees all the bytes.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Tests the parser directly, the built program through runProgram(), and the defaults file through
// a temporary system configuration folder. That folder is new for each test function and each data
// row, so no defaults.json is left over from the one before.
class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir* m_system = nullptr;

    // Valid only between init() and cleanup(), while m_system points to a live folder.
    QString defaultsFile() const { return m_system->path() + "/Pellaro/defaults.json"; }
    void setDefaults(const QByteArray& json) { writeFile(defaultsFile(), json); }

private slots:
    void init()
    {
        useFreshConfig();
        m_system = new QTemporaryDir;
        // Only the subfolder is made here. The file itself stays absent until a test calls
        // setDefaults(), which is what the rows without a file rely on.
        QDir(m_system->path()).mkpath("Pellaro");
        // Has to be set before the test body runs, because the defaults are looked up in the
        // folders this variable names.
        qputenv("XDG_CONFIG_DIRS", m_system->path().toUtf8());
    }
    void cleanup()
    {
        // Deleting the object also removes the folder with all that a test put into it. cleanup()
        // runs after a failed test as well, so neither the folder nor the variable reaches the
        // next one.
        delete m_system;
        qunsetenv("XDG_CONFIG_DIRS");
    }

    // The action travels as an int, in the column as in the comparison. Rows that end in help,
    // version or an error expect all three switches to be off.
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("kiosk");
        QTest::addColumn<bool>("mute");
        const int run = int(CommandLine::Action::Run);
        const int error = int(CommandLine::Action::Error);
        QTest::newRow("nothing") << QStringList {} << run << false << false << false;
        QTest::newRow("fullscreen") << QStringList { "--fullscreen" } << run << true << false << false;
        QTest::newRow("kiosk") << QStringList { "--kiosk" } << run << false << true << false;
        QTest::newRow("mute") << QStringList { "--mute" } << run << false << false << true;
        // The switches are given in another order than the columns, as their order must not
        // matter.
        QTest::newRow("all three") << QStringList { "--mute", "--kiosk", "--fullscreen" } << run << true << true
                                   << true;
        QTest::newRow("Qt's own options pass")
            << QStringList { "-platform", "offscreen", "-style", "Fusion", "-stylesheet", "x.qss" } << run << false
            << false << false;
        // The value carries arguments after the colon, so a check of the platform's name must look
        // at "offscreen" alone.
        QTest::newRow("a platform with its arguments") << QStringList { "-platform", "offscreen:fontengine=freetype" }
                                                       << run << false << false << false;
        // The option is well formed, but its value names no platform. The parser has to find this
        // out itself, before Qt is given the arguments.
        QTest::newRow("no such platform") << QStringList { "-platform", "nosuchplatform" } << error << false << false
                                          << false;
        // Qt options that have no business here: plug-in paths and plug-ins (they load code), the
        // QML debugger (it opens a port), window icons (read whole, whatever the file), debugging
        // switches.
        for (const char* option : { "-platformpluginpath=/tmp", "-plugin=evdevtouch", "-qwindowicon=/dev/zero",
                 "-icon=/dev/zero", "-qmljsdebugger=port:3768", "-widgetcount" })
            QTest::newRow(option) << QStringList { option } << error << false << false << false;
        QTest::newRow("help") << QStringList { "--help" } << int(CommandLine::Action::Help) << false << false << false;
        QTest::newRow("short help") << QStringList { "-h" } << int(CommandLine::Action::Help) << false << false
                                    << false;
        QTest::newRow("help with Qt's options")
            << QStringList { "--help-all" } << int(CommandLine::Action::HelpAll) << false << false << false;
        QTest::newRow("version") << QStringList { "--version" } << int(CommandLine::Action::Version) << false << false
                                 << false;
        // One letter short of --fullscreen. A near miss is an error and does not switch on full
        // screen.
        QTest::newRow("unknown option") << QStringList { "--fulscreen" } << error << false << false << false;
        // A switch takes no value: "=yes" makes the whole argument an error, and mute stays off.
        QTest::newRow("value for a switch") << QStringList { "--mute=yes" } << error << false << false << false;
        QTest::newRow("stray argument") << QStringList { "lesson" } << error << false << false << false;
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(bool, fullScreen);
        QFETCH(bool, kiosk);
        QFETCH(bool, mute);
        // The parser expects the program's name as the first element, as in argv, so it is put
        // before the row's arguments.
        const CommandLine line = parseCommandLine(QStringList { "pellaro" } + arguments);
        QCOMPARE(int(line.action), action);
        QCOMPARE(line.options.fullScreen, fullScreen);
        QCOMPARE(line.options.kiosk, kiosk);
        QCOMPARE(line.options.mute, mute);
        // The exit code follows from the action: 2 for an error, 0 for the rest. So --fulscreen
        // gives 2, while --help and a plain run give 0.
        QCOMPARE(line.exitCode, action == int(CommandLine::Action::Error) ? 2 : 0);
    }

    void theHelpNamesEveryOptionAndTheQuitChord()
    {
        const QString help = parseCommandLine({ "pellaro", "--help" }).output;
        // Each text is also the failure message, so a failed check names what the help lacks.
        for (const char* text : { "--fullscreen", "--kiosk", "--mute", "--help", "--version", "Ctrl+Alt+Q", "F11",
                 "defaults.json", "Usage:" })
            QVERIFY2(help.contains(QLatin1String(text)), text);
        // The short help leaves Qt's options out; --help-all is the one that lists them.
        QVERIFY(!help.contains("-platform"));
    }

    // The real program answers without a display and without opening a window.
    void realProgramExitCodes_data()
    {
        // The two text columns hold fragments to be found somewhere in the output, so the wording
        // around them may change without breaking a row.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");
        QTest::newRow("help") << QStringList { "--help" } << 0 << "--kiosk"
                              << "";
        // Qt's own options beside the program's.
        QTest::newRow("help-all: Qt's") << QStringList { "--help-all" } << 0 << "-platform <platformName"
                                        << "";
        QTest::newRow("help-all: the program's") << QStringList { "--help-all" } << 0 << "--kiosk"
                                                 << "";
        QTest::newRow("version") << QStringList { "--version" } << 0 << "Pellaro 2.5.1"
                                 << "";
        // Errors are reported on the error stream and end with code 2, the same code that
        // parseCommandLine() gives for them.
        QTest::newRow("unknown option") << QStringList { "--bogus" } << 2 << ""
                                        << "Unknown option 'bogus'";
        // The valid --kiosk does not save the run: one unknown option is enough for the error, and
        // the usage is printed with it.
        QTest::newRow("unknown beside a known one") << QStringList { "--kiosk", "--bogus" } << 2 << ""
                                                    << "Usage:";
        QTest::newRow("no such platform") << QStringList { "-platform", "nosuchplatform" } << 2 << ""
                                          << "no platform 'nosuchplatform'";
        // The name xcb is a real one, but runProgram() has removed DISPLAY, so the platform cannot
        // connect. Left to itself Qt aborts in this case, which would arrive here as -1; the row
        // wants an ordinary exit with 2 and a message under the program's name.
        QTest::newRow("a platform that cannot start") << QStringList { "-platform", "xcb" } << 2 << ""
                                                      << "pellaro:";
    }
    void realProgramExitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrHas);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.out.contains(stdoutHas), qPrintable(run.out));
        QVERIFY2(run.err.contains(stderrHas), qPrintable(run.err));
        // An answer that succeeds must leave the error stream empty, so even a warning printed on
        // the way fails the row.
        if (exitCode == 0)
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        if (arguments == QStringList { "--help" })
            QVERIFY2(!run.out.contains("-platform"), qPrintable(run.out));
    }

    // What --help-all lists (an X11 session's options included) the command line accepts, but for
    // the options refused on purpose, which it refuses.
    void everyOptionThatHelpAllListsIsAccepted()
    {
        // Passed on to the program through its copied environment, so that it lists the X11
        // options although there is no display.
        qputenv("XDG_SESSION_TYPE", "x11");
        const Run run = runProgram({ "--help-all" });
        // Unset before the first check, because a failing QCOMPARE returns at once and would leave
        // the variable set for the tests that follow.
        qunsetenv("XDG_SESSION_TYPE");
        QCOMPARE(run.exitCode, 0);
        // Group 1 is the long name and group 2 is there only if the option takes a value. A line
        // starting "  -h, --help" gives "help" without group 2; one starting "  --platform <"
        // gives "platform" with it. The multiline option lets ^ match at the start of each line.
        static const QRegularExpression listed(
            QStringLiteral("^  (?:-\\w, )?--([\\w-]+)( <)?"), QRegularExpression::MultilineOption);
        QStringList names;
        for (const QRegularExpressionMatch& match : listed.globalMatch(run.out)) {
            const QString name = match.captured(1);
            names << name;
            // These options lead to Help, HelpAll or Version rather than Run. Their names are
            // still collected for the check after the loop.
            if (name.startsWith(QLatin1String("help")) || name == QLatin1String("version"))
                continue;
            QStringList arguments { "pellaro", "--" + name };
            // An option that takes a value would be an error without one. For platform the value
            // must be a name that exists, as an unknown one is refused; the others get a plain
            // word.
            if (match.hasCaptured(2))
                arguments << (name == QLatin1String("platform") ? "offscreen" : "value");
            static const QStringList refused { "platformpluginpath", "plugin", "qmljsdebugger", "qwindowicon", "icon" };
            const auto wanted = refused.contains(name) ? CommandLine::Action::Error : CommandLine::Action::Run;
            QVERIFY2(parseCommandLine(arguments).action == wanted, qPrintable(name));
        }
        // Guards the loop above: had the pattern matched nothing, the loop would have checked
        // nothing and passed. The names cover the program's own options as well as Qt's.
        for (const char* name : { "kiosk", "platform", "qwindowtitle", "geometry", "nograb" })
            QVERIFY2(names.contains(QLatin1String(name)), qPrintable(run.out));
    }

    // The style sheet's file is the program's to read (a regular file, with a cap); Qt never sees
    // the option.
    void styleSheetIsNotGivenToQt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Positions in the argument list, not the arguments themselves; 0 is the program's name,
        // which is kept.
        QTest::addColumn<QList<int>>("forQt");
        QTest::addColumn<QString>("file");
        // Positions 1 and 2, the option and its value, are taken out and 3 moves up. The program's
        // own --kiosk stays in the list.
        QTest::newRow("value after") << QStringList { "pellaro", "-stylesheet", "/dev/zero", "--kiosk" }
                                     << QList<int> { 0, 3 } << "/dev/zero";
        // Option and value are one argument here, so only position 1 goes. Dropping the next one
        // too would lose an unrelated argument.
        QTest::newRow("value after =") << QStringList { "pellaro", "-stylesheet=/dev/zero" } << QList<int> { 0 }
                                       << "/dev/zero";
        QTest::newRow("two dashes") << QStringList { "pellaro", "--stylesheet", "a.qss", "-platform", "offscreen" }
                                    << QList<int> { 0, 3, 4 } << "a.qss";
        // Begins like -stylesheet but is another option, so it must not be taken for it: nothing
        // is dropped and no file is recorded.
        QTest::newRow("none") << QStringList { "pellaro", "-style", "Fusion" } << QList<int> { 0, 1, 2 } << "";
    }
    void styleSheetIsNotGivenToQt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, forQt);
        QFETCH(QString, file);
        QCOMPARE(argumentsForQt(arguments), forQt);
        QCOMPARE(parseCommandLine(arguments).styleSheetFile, file);
    }

    // Mute comes from one side and kiosk from the other, and both survive. Neither side sets
    // fullScreen, yet the result has it: kiosk brings full screen with it when the options are
    // combined, whereas the parser alone leaves fullScreen off for --kiosk.
    void combinedOptionsAdd()
    {
        RunOptions line;
        RunOptions system;
        system.mute = true;
        line.kiosk = true;
        const RunOptions both = combinedRunOptions(line, system);
        QVERIFY(both.mute && both.kiosk && both.fullScreen);
        QVERIFY(!combinedRunOptions({}, {}).fullScreenAtStart());
    }

    // The sound stays off for good only with the school's "mute" in kiosk mode; the language
    // lock comes from the file alone. Unused, both leave the program as it was.
    void locksFromTheDefaults_data()
    {
        // The first five columns are what the command line and the file say; the last two are the
        // locks expected from them.
        QTest::addColumn<bool>("lineMute");
        QTest::addColumn<bool>("lineKiosk");
        QTest::addColumn<bool>("fileMute");
        QTest::addColumn<bool>("fileKiosk");
        QTest::addColumn<bool>("fileLock");
        QTest::addColumn<bool>("keepMuted");
        QTest::addColumn<bool>("lockLanguage");
        QTest::newRow("nothing") << false << false << false << false << false << false << false;
        // Mute and kiosk are both on, but mute comes from the command line, so the sound is not
        // locked off.
        QTest::newRow("--mute --kiosk") << true << true << false << false << false << false << false;
        QTest::newRow("file mute, no kiosk") << false << false << true << false << false << false << false;
        // Kiosk counts from either side: here it is given on the command line, in the next row by
        // the file. In both rows the file's mute then becomes a lock.
        QTest::newRow("file mute, --kiosk") << false << true << true << false << false << true << false;
        QTest::newRow("file mute and kiosk") << false << false << true << true << false << true << false;
        QTest::newRow("file lock") << false << false << false << false << true << false << true;
    }
    void locksFromTheDefaults()
    {
        QFETCH(bool, lineMute);
        QFETCH(bool, lineKiosk);
        QFETCH(bool, fileMute);
        QFETCH(bool, fileKiosk);
        QFETCH(bool, fileLock);
        QFETCH(bool, keepMuted);
        QFETCH(bool, lockLanguage);
        // All three keys are always written, as bare true or false without quotes, since the
        // reader counts nothing else. The row "file lock" gives
        // {"mute":false,"kiosk":false,"lockLanguage":true}.
        setDefaults(QStringLiteral(R"({"mute":%1,"kiosk":%2,"lockLanguage":%3})")
                .arg(fileMute ? "true" : "false", fileKiosk ? "true" : "false", fileLock ? "true" : "false")
                .toUtf8());
        RunOptions line;
        line.mute = lineMute;
        line.kiosk = lineKiosk;
        const RunOptions combined = combinedRunOptions(line, readSystemDefaults().options);
        QCOMPARE(combined.keepMuted, keepMuted);
        QCOMPARE(combined.lockLanguage, lockLanguage);
        // Mute itself is on if either side asks for it, whether or not it is locked.
        QCOMPARE(combined.mute, lineMute || fileMute);
    }

    // Built-in default < the school's defaults file < the learner's own settings.
    void defaultsPrecedence_data()
    {
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QString>("storedLanguage"); // empty: nothing stored
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("help");
        // A null QByteArray stands for no file at all: the test then skips setDefaults().
        QTest::newRow("no file") << QByteArray() << ""
                                 << "AMERICAN"
                                 << "ENGLISH";
        QTest::newRow("file sets both") << QByteArray(R"({"LANGUAGE":"ENGLISH","HELP":"KOREAN"})") << ""
                                        << "ENGLISH"
                                        << "KOREAN";
        // Precedence holds for each setting by itself. The stored LANGUAGE beats the file's, while
        // HELP, which the learner never stored, still comes from the file.
        QTest::newRow("learner's choice wins") << QByteArray(R"({"LANGUAGE":"ENGLISH","HELP":"KOREAN"})") << "AMERICAN"
                                               << "AMERICAN"
                                               << "KOREAN";
        // A file may set one value only; LANGUAGE then keeps its built-in default.
        QTest::newRow("file sets a translated language") << QByteArray(R"({"HELP":"CHINESE_TRADITIONAL"})") << ""
                                                         << "AMERICAN"
                                                         << "CHINESE_TRADITIONAL";
        // The value's case is not adjusted, so "japanese" counts as unknown and the built-in
        // default stays.
        QTest::newRow("stored values are exact") << QByteArray(R"({"HELP":"japanese"})") << ""
                                                 << "AMERICAN"
                                                 << "ENGLISH";
        QTest::newRow("unknown values ignored") << QByteArray(R"({"LANGUAGE":"KLINGON","HELP":7})") << ""
                                                << "AMERICAN"
                                                << "ENGLISH";
        // The object is never closed. The LANGUAGE that can be read before the break must not be
        // used: a file that does not parse counts for nothing.
        QTest::newRow("broken file") << QByteArray(R"({"LANGUAGE":"ENGLISH",)") << ""
                                     << "AMERICAN"
                                     << "ENGLISH";
        QTest::newRow("not an object") << QByteArray(R"(["ENGLISH"])") << ""
                                       << "AMERICAN"
                                       << "ENGLISH";
        // The padding alone is as long as the limit, so the text around it takes the file over.
        // The JSON is otherwise valid and would set ENGLISH, so only its size can explain the
        // result AMERICAN.
        QTest::newRow("too large") << QByteArray(R"({"LANGUAGE":"ENGLISH","pad":")")
                + QByteArray(kMaxSystemDefaultsBytes, 'x') + QByteArray(R"("})")
                                   << ""
                                   << "AMERICAN"
                                   << "ENGLISH";
    }
    void defaultsPrecedence()
    {
        QFETCH(QByteArray, defaults);
        QFETCH(QString, storedLanguage);
        QFETCH(QString, words);
        QFETCH(QString, help);
        if (!defaults.isNull())
            setDefaults(defaults);
        // The learner's choice has to be stored before initialiseSharedState(), which works out
        // WordVariant and HelpLanguage from the settings and the defaults.
        if (!storedLanguage.isEmpty()) {
            clsREGISTRY store;
            QVERIFY(store.StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "LANGUAGE", storedLanguage));
        }
        initialiseSharedState();
        QCOMPARE(WordVariant, words);
        QCOMPARE(HelpLanguage, help);
        QVERIFY(!QFile::exists(defaultsFile()) || QFileInfo(defaultsFile()).size() == defaults.size()); // never written
    }

    // The file is replaced halfway through the test and the next readSystemDefaults() must show
    // the new content, so its result must not be kept from one call to the next.
    void switchesFromTheFile()
    {
        setDefaults(R"({"fullscreen":true,"kiosk":false,"mute":true})");
        const RunOptions options = readSystemDefaults().options;
        QVERIFY(options.fullScreen);
        QVERIFY(!options.kiosk);
        QVERIFY(options.mute);
        setDefaults(R"({"fullscreen":"yes","mute":1})"); // only true and false count
        QVERIFY(!readSystemDefaults().options.fullScreen);
        QVERIFY(!readSystemDefaults().options.mute);
    }

    // The first folder with a usable file decides; a broken one is passed over.
    void folderOrder()
    {
        QTemporaryDir first;
        QDir(first.path()).mkpath("Pellaro");
        writeFile(first.path() + "/Pellaro/defaults.json", "not json");
        setDefaults(R"({"HELP":"KOREAN"})");
        // The broken file comes first, then a relative entry, then the folder with KOREAN; the
        // search must get past the first two. cleanup() unsets the variable again.
        qputenv("XDG_CONFIG_DIRS", (first.path() + ":relative/dir:" + m_system->path()).toUtf8());
        QCOMPARE(readSystemDefaults().helpLanguage, QString("KOREAN"));
        // Now that the first folder's file is usable it decides, although the later folder still
        // says KOREAN.
        writeFile(first.path() + "/Pellaro/defaults.json", R"({"HELP":"ENGLISH"})");
        QCOMPARE(readSystemDefaults().helpLanguage, QString("ENGLISH"));
    }

    // A folder or a FIFO in the file's place is not read, and the FIFO (no writer) never blocks.
    void nonRegularFilesAreIgnored()
    {
        // Makes a folder that bears the file's name.
        QVERIFY(QDir(m_system->path()).mkpath("Pellaro/defaults.json"));
        QCOMPARE(readRegularFile(defaultsFile(), kMaxSystemDefaultsBytes).result, RegularFileRead::Result::Unreadable);
        QCOMPARE(readSystemDefaults().helpLanguage, QString());
        // The name must be free again, as mkfifo() fails if something already exists there.
        QVERIFY(QDir(m_system->path()).rmdir("Pellaro/defaults.json"));
        QCOMPARE(::mkfifo(QFile::encodeName(defaultsFile()).constData(), 0600), 0);
        // An ordinary open of a FIFO for reading waits until a writer comes. None ever does here,
        // so a reader that opened it that way would hang the test instead of failing it.
        QCOMPARE(readRegularFile(defaultsFile(), kMaxSystemDefaultsBytes).result, RegularFileRead::Result::Unreadable);
        // The same obstacle met at startup: it must finish and fall back to the built-in default.
        initialiseSharedState();
        QCOMPARE(WordVariant, QString("AMERICAN"));
    }

    // The limit is inclusive. Ten bytes under a limit of 10 are returned whole; under a limit of 9
    // the result is TooLarge.
    void smallFileReadWhole()
    {
        setDefaults("0123456789");
        QCOMPARE(readRegularFile(defaultsFile(), 10).bytes, QByteArray("0123456789"));
        QCOMPARE(readRegularFile(defaultsFile(), 9).result, RegularFileRead::Result::TooLarge);
    }
};

PELLARO_TEST_MAIN(TestCommandLine)
#include "test_commandline.moc"

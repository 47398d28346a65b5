// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>
#include <dlfcn.h>
#include <map>
#include <memory>

#include "content/ResourceStore.h"
#include "content/WordData.h"
#include "language/Fonts.h"

// Gives tests their surroundings, simulated input and entry point. Running a test sets a fresh
// configuration folder and registers the fonts before handing over to Qt Test. In a shared
// program, test classes enter a name-to-factory map, and the first argument picks the one to build
// and run.
void UseFreshConfig()
{
    static QList<QTemporaryDir*> folders; // kept until the test program ends
    auto* dir = new QTemporaryDir();
    folders << dir;
    qputenv("XDG_CONFIG_HOME", dir->path().toUtf8());
}

void RecordingSoundOutput::play(const QString& type, const QString& name, const QByteArray&)
{
    const QString sound = type.toUpper() + QLatin1Char('/') + name.toUpper();
    played << sound;
    // The sound is already listed when the callback runs, so any sound the callback triggers is
    // recorded after it.
    if (duringPlay)
        duringPlay(sound);
}

RecordingSoundOutput* InstallRecordingSound()
{
    auto recorder = std::make_unique<RecordingSoundOutput>();
    RecordingSoundOutput* raw = recorder.get();
    SetSoundOutput(std::move(recorder));
    return raw;
}

void ClickOn(QWidget* control)
{
    QWidget* window = control->window();
    // Sending to the window lets Qt route the click, so a widget covering the control receives it
    // instead. The window must already have its native handle.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, control->rect().center()));
}

void ClickControl(QWidget* target)
{
    // A null target fails the running test but returns only from this helper; the caller carries
    // on.
    QVERIFY(target);
    const QPoint at(5, 5);
    QWidget* hit = target->childAt(at);
    QTest::mouseClick(hit ? hit : target, Qt::LeftButton, {}, hit ? hit->mapFrom(target, at) : at);
}

void ClickControlLater(QWidget* target)
{
    // The target may be deleted before the queued call runs; the click is then dropped.
    QPointer<QWidget> guard(target);
    QMetaObject::invokeMethod(
        qApp,
        [guard] {
            if (guard)
                ClickControl(guard);
        },
        Qt::QueuedConnection);
}

void ClickControlJustAfter(QWidget* target)
{
    QPointer<QWidget> guard(target);
    // The first queued call only queues the click, placing it behind events posted in the
    // meantime.
    QMetaObject::invokeMethod(
        qApp,
        [guard] {
            if (guard)
                ClickControlLater(guard);
        },
        Qt::QueuedConnection);
}

QString LabelText(QWidget* parent, const QString& name)
{
    auto* label = parent ? parent->findChild<QLabel*>(name) : nullptr;
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

QImage AsImage(const QPixmap& picture)
{
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PhotoOf(const QString& word)
{
    QImage image;
    if (const auto bytes = ResourceStore::Read(QStringLiteral("CUSTOM"), WordResourceName(word)))
        image.loadFromData(*bytes);
    return image.convertToFormat(QImage::Format_RGB32);
}

int RunPellaroTest(QObject* test, int argc, char** argv)
{
    UseFreshConfig();
    RegisterBundledFonts();
    return QTest::qExec(test, argc, argv);
}

namespace {

std::map<QString, std::function<QObject*()>>& RegisteredTests()
{
    // Built on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static std::map<QString, std::function<QObject*()>> tests;
    return tests;
}

} // namespace

bool RegisterPellaroTest(const char* sourceFile, std::function<QObject*()> make)
{
    // The key drops folder and last extension: tests/a/test_tracing.cpp becomes test_tracing. A
    // second file of the same name would replace the first.
    RegisteredTests()[QFileInfo(QString::fromLocal8Bit(sourceFile)).completeBaseName()] = std::move(make);
    return true;
}

int RunNamedPellaroTest(int argc, char** argv)
{
    const auto found = argc > 1 ? RegisteredTests().find(QString::fromLocal8Bit(argv[1])) : RegisteredTests().end();
    if (found == RegisteredTests().end()) {
        QTextStream err(stderr);
        err << "usage: " << argv[0] << " <test> [test options]; the tests:";
        for (const auto& test : RegisteredTests())
            err << ' ' << test.first;
        err << '\n';
        return 2;
    }
    // The test runs as a program of its own name would, with the options after the name.
    int testArgc = argc - 1;
    // With "prog test_tracing -v2", testArgc is 2 and testArgv starts at "test_tracing".
    char** testArgv = argv + 1;
    QApplication app(testArgc, testArgv);
    std::unique_ptr<QObject> test(found->second());
    return RunPellaroTest(test.get(), testArgc, testArgv);
}

FullDisk::FullDisk(const QString& folder, bool onlyAtFsync)
{
    // The shim compares this with resolved paths from /proc/self/fd, so symbolic links must be
    // resolved here too. A folder that does not exist gives an empty path, which leaves the shim
    // inactive.
    qputenv("PELLARO_FULL_DISK_DIR", QFile::encodeName(QFileInfo(folder).canonicalFilePath()));
    qputenv("PELLARO_FULL_DISK_AT", onlyAtFsync ? "fsync" : "write");
}

FullDisk::~FullDisk()
{
    qunsetenv("PELLARO_FULL_DISK_DIR");
    qunsetenv("PELLARO_FULL_DISK_AT");
}

bool FullDisk::Available()
{
    return ::dlsym(RTLD_DEFAULT, "PellaroFullDiskShimLoaded") != nullptr;
}

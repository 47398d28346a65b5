// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every test shares: a settings folder of its own, a sound output that records what was
// played, and a main() that sets both up.

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTest>
#include <functional>

#include "content/SoundOutput.h"

// Points the per-user configuration folder at a new, empty temporary folder.
void UseFreshConfig();

// Records "TYPE/NAME" for every sound played, in order; runs `duringPlay` (when set) in the
// middle of each sound, as a learner's click would arrive while a sound plays.
class RecordingSoundOutput : public SoundOutput {
public:
    void play(const QString& type, const QString& name, const QByteArray& wav) override;
    QStringList played;
    std::function<void(const QString& sound)> duringPlay;
};

// Installs a new recorder as the sound output and returns it (owned by the sound module).
RecordingSoundOutput* InstallRecordingSound();

// A left click in the middle of a control, delivered through its window as the pointer would.
void ClickOn(QWidget* control);

// A left click near the top-left corner of a control, delivered to whatever part of it lies
// under the pointer there (works on a window that is not shown).
void ClickControl(QWidget* target);

// A click that the learner gives while a sound plays: it reaches the program once the sound has
// ended and the sound call lets events run.
void ClickControlLater(QWidget* target);

// A click that the learner gives just after a sound has ended, as the program goes on to its next
// step: it reaches the program at the second point from now that lets events run, not the first.
void ClickControlJustAfter(QWidget* target);

// The text of the label `name` under `parent`, or a "<missing ...>" marker.
QString LabelText(QWidget* parent, const QString& name);

// A picture as a 32-bit image, for comparing what is shown with what was delivered.
QImage AsImage(const QPixmap& picture);
// The delivered photo of a word (blanks and letter case do not matter).
QImage PhotoOf(const QString& word);

// The control named `name` under `parent` (a spec name such as "btnpLETTERS(3)"); warns when absent.
template <typename T> T* FindControl(QWidget* parent, const QString& name)
{
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// While it lives, the disk of `folder` looks full to this process: write() and fsync() of files
// there fail with ENOSPC (with `onlyAtFsync`, only fsync()). Needs the full-disk shim preloaded
// (pellaro_preload_full_disk in tests/CMakeLists.txt); Available() says whether it is.
class FullDisk {
public:
    explicit FullDisk(const QString& folder, bool onlyAtFsync = false);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    static bool Available();
};

// Sets up the environment of a test program, then runs the test class.
int RunPellaroTest(QObject* test, int argc, char** argv);

// Several tests of one folder may share a program (`pellaro_test(... PROGRAM <program>)` in
// tests/CMakeLists.txt, which defines PELLARO_TEST_PROGRAM): each test class is registered under
// the name of its source file, and the program runs the one its first argument names
// ("test_tracing -v2"), each test a process of its own as before.
bool RegisterPellaroTest(const char* sourceFile, std::function<QObject*()> make);
int RunNamedPellaroTest(int argc, char** argv);

#ifdef PELLARO_TEST_PROGRAM
#define PELLARO_TEST_MAIN(TestClass)                                                                                   \
    [[maybe_unused]] static const bool kPellaroTestRegistered =                                                        \
        RegisterPellaroTest(__FILE__, [] { return static_cast<QObject*>(new TestClass); });
#else
#define PELLARO_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return RunPellaroTest(&test, argc, argv);                                                                      \
    }
#endif

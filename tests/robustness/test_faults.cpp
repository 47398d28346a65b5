// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Faults and bad input across the whole program: every window opened and every activity played
// (by the random driver) while one kind of content is missing, cut short or random bytes; with
// the text catalogue library missing or not a library; with a broken settings file; and with no
// sound device at all. Every window still opens, every activity still plays, a picture that
// cannot be read leaves the element showing what it showed, and a sound that cannot be played
// is silence, at once. And the faults found by hand: a full disk while the language dialog
// saves, a letter hammered during its sounds, a sound device that stalls or whose open blocks,
// settings and animation paths that are not regular files, and a settings file that becomes
// unreadable while the program runs.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Monkey.h"
#include "content/ResourceStore.h"
#include "content/SdlLibrary.h"
#include "content/SdlSoundOutput.h"
#include "content/SoundNesting.h"
#include "controls/GifView.h"
#include "controls/picbtn.h"
#include "core/Random.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "lessons/alphabet/frmLESSALPH.h"
#include "lessons/pairs/frmLESSPAIR.h"
#include "lessons/picandwords/frmLESSPCWD.h"
#include "lessons/wordsmenu/frmLESSWRDM.h"
#include "lessons/wordsquiz/frmLESSWRDS.h"
#include "lessons/writealong/frmLESSWRIT.h"
#include "shell/Dialogs.h"
#include "shell/FormCatalogue.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestSupport.h"

namespace {

const QList<FormId> kForms { kMainMenuForm, frmLESSALPH::kFormId, frmLESSWRDM::kFormId, frmLESSWRDS::kFormId,
    frmLESSPCWD::kFormId, frmLESSPAIR::kFormId, frmLESSWRIT::kFormId };
constexpr int kEventsPerForm = 40;
// Silence is told from a sound that played by what happened: the device was never opened. A
// silent call takes a few milliseconds; only a hang takes this long, whatever the load.
constexpr qint64 kHangMs = 20000;

enum class Damage { Missing, Truncated, Random };

QByteArray randomBytes(QRandomGenerator& random, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

bool g_damaged = false; // some content is damaged now

void repair()
{
    ResourceStore::clearOverrides();
    g_damaged = false;
}

// Damages every resource of `type`.
void damageType(const QString& type, Damage damage)
{
    g_damaged = true;
    QRandomGenerator random(qHash(type));
    for (const QString& name : ResourceStore::names(type)) {
        const QByteArray bytes = ResourceStore::read(type, name).value_or(QByteArray());
        switch (damage) {
        case Damage::Missing:
            ResourceStore::setOverride(type, name, std::nullopt);
            break;
        case Damage::Truncated:
            ResourceStore::setOverride(type, name, bytes.left(bytes.size() / 3));
            break;
        case Damage::Random:
            ResourceStore::setOverride(type, name, randomBytes(random, qMax(64, int(bytes.size()))));
            break;
        }
    }
}

// Sounds of the damaged type, while it is damaged, go to the real sound device (they must be
// silence, at once); every other sound is skipped, so that the run does not wait for it.
class DamagedSoundCheck : public SoundOutput {
public:
    explicit DamagedSoundCheck(QString type) : m_type(std::move(type)) { }
    void play(const QString& type, const QString& name, const QByteArray& wav) override
    {
        if (m_type != QLatin1String("*") && (!g_damaged || type.compare(m_type, Qt::CaseInsensitive) != 0))
            return;
        QElapsedTimer clock;
        clock.start();
        const int openings = SdlSoundOutput::deviceOpenings();
        m_device.play(type, name, wav);
        ++played;
        if (SdlSoundOutput::deviceOpenings() != openings)
            ++sounded;
        longestMs = qMax(longestMs, clock.elapsed());
    }
    int played = 0;
    int sounded = 0; // calls that opened the device
    qint64 longestMs = 0;

private:
    QString m_type;
    SdlSoundOutput m_device;
};

// What a picture element shows: a label's pixmap, a picture button's face.
bool showsPicture(QWidget* w)
{
    if (auto* button = qobject_cast<picbtn*>(w))
        return !button->shownPicture().isNull();
    if (auto* label = qobject_cast<QLabel*>(w))
        return !label->pixmap().isNull();
    return false;
}

QList<QPointer<QWidget>> elementsShowingPictures(QWidget* form)
{
    QList<QPointer<QWidget>> shown;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->isVisible() && showsPicture(w))
            shown << w;
    return shown;
}

// The sound device, watched: how deep the sound calls nest, and when the last sound ended. Past
// a depth no bounded program reaches it goes silent, so that a run that fails ends soon.
class NestingProbe : public SoundOutput {
public:
    void play(const QString& type, const QString& name, const QByteArray& wav) override
    {
        deepest = qMax(deepest, soundNestingDepth());
        if (soundNestingDepth() <= kSilentPastDepth)
            m_device.play(type, name, wav);
        lastEnd.start();
    }
    static constexpr int kSilentPastDepth = 12;
    int deepest = 0;
    QElapsedTimer lastEnd;

private:
    SdlSoundOutput m_device;
};

// Calls `pressed` for every left press that reaches `widget`.
class PressWatch : public QObject {
public:
    PressWatch(QWidget* widget, std::function<void()> pressed) : m_pressed(std::move(pressed))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_pressed();
        return false;
    }

private:
    std::function<void()> m_pressed;
};

// Makes `path` a FIFO, a link to a device, or a folder.
void makeSpecial(const QString& path, const QString& kind)
{
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("FIFO"))
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else
        QCOMPARE(::symlink(kind.toLatin1().constData(), name.constData()), 0);
}

void writeSettings(const QString& language, const QString& help)
{
    clsREGISTRY store;
    QVERIFY(store.StringSave(HKEY_CURRENT_USER, settingsKeyPath(), QStringLiteral("LANGUAGE"), language));
    QVERIFY(store.StringSave(HKEY_CURRENT_USER, settingsKeyPath(), QStringLiteral("HELP"), help));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString formName(FormId id)
{
    QWidget parent;
    std::unique_ptr<QWidget> form(createChildForm(id, &parent));
    return form ? form->objectName() : QString();
}

} // namespace

class TestFaults : public QObject {
    Q_OBJECT
    QStringList m_formNames;
    std::unique_ptr<Monkey::Driver> m_driver;
    QPointer<mdiPROGMAIN> m_frame;
    QStringList m_failures;

    // Shows form `id`, plays it with the driver while it stays open, and notes a picture
    // element that stops showing a picture.
    void playForm(FormId id, const std::function<void()>& damage)
    {
        showChildForm(id);
        ChildForm* form = m_frame->currentForm();
        const QString expected = m_formNames.at(kForms.indexOf(id));
        if (!form || form->objectName() != expected) {
            m_failures << QStringLiteral("%1 did not open").arg(expected);
            return;
        }
        const QList<QPointer<QWidget>> shown = elementsShowingPictures(form);
        damage();
        QPointer<ChildForm> open = form;
        m_driver->run(
            kEventsPerForm, [&] { return !open || open->isClosed() || m_frame->isClosing(); },
            [&](int, const QString&) {
                if (!open || open->isClosed())
                    return;
                for (const QPointer<QWidget>& w : shown)
                    if (w && w->isVisible() && !showsPicture(w))
                        m_failures << QStringLiteral("%1: %2 lost its picture").arg(expected, w->objectName());
            });
        repair();
    }

    // Opens a modal dialog and sends it events until it has closed.
    void playDialog(void (*run)(QWidget*))
    {
        bool closed = false;
        QTimer::singleShot(0, m_frame, [&] {
            run(m_frame);
            closed = true;
        });
        m_driver->run(100000, [&] { return closed; });
    }

    // Opens every form and both menu dialogs with `damage` in place, and plays each.
    void playEverything(const std::function<void()>& damage)
    {
        m_failures.clear();
        m_frame = Monkey::startSession();
        QVERIFY(m_frame);
        Monkey::Watchdog watchdog(*m_driver, 60000);
        mdiPROGMAIN::setProgramEnd([](int) {});
        for (FormId id : kForms) {
            if (m_frame->isClosing())
                break;
            playForm(id, damage); // a form that was showing pictures, then damage
            if (m_frame->isClosing())
                break;
            damage();
            playForm(id, damage); // a form opened with the damage in place
            // The two modal dialogs of the menu; the driver's events close them.
            damage();
            playDialog(runAboutDialog);
            playDialog(runLanguageDialog);
            repair();
        }
        Monkey::endSession(m_frame);
        mdiPROGMAIN::setProgramEnd(nullptr);
        m_failures.removeDuplicates();
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
        QVERIFY(!QApplication::activeModalWidget());
    }

private slots:
    void initTestCase()
    {
        for (FormId id : kForms)
            m_formNames << formName(id);
        Random::seed(7);
    }
    void init()
    {
        useFreshConfig();
        installRecordingSound();
        m_driver = std::make_unique<Monkey::Driver>(99);
    }
    void cleanup()
    {
        repair();
        setSoundOutput(nullptr);
    }

    void damagedContent_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("damage");
        const char* const types[] = { "DATA", "CUSTOM", "WORDS", "LETTERS", "AUDIO", "DIALOG", "BITMAP", "CURSOR",
            "FACES" };
        const char* const damages[] = { "missing", "truncated", "random bytes" };
        for (const char* type : types) {
            int d = 0;
            for (const char* damage : damages) {
                const QByteArray row = QByteArray(type) + ' ' + damage;
                QTest::newRow(row.constData()) << QString::fromLatin1(type) << d++;
            }
        }
    }
    void damagedContent()
    {
        QFETCH(QString, type);
        QFETCH(int, damage);
        QVERIFY2(!ResourceStore::names(type).isEmpty(), "no content of this type to damage");
        auto* sounds = new DamagedSoundCheck(type);
        setSoundOutput(std::unique_ptr<SoundOutput>(sounds));
        playEverything([&] { damageType(type, Damage(damage)); });
        QVERIFY2(sounds->sounded == 0, qPrintable(QStringLiteral("%1 damaged sounds played").arg(sounds->sounded)));
        QVERIFY2(sounds->longestMs < kHangMs,
            qPrintable(QStringLiteral("a damaged sound took %1 ms").arg(sounds->longestMs)));
    }

    void textCatalogueBroken_data()
    {
        QTest::addColumn<QByteArray>("library");
        QTest::addColumn<bool>("present");
        QRandomGenerator random(3);
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("random bytes") << randomBytes(random, 100000) << true;
    }
    void textCatalogueBroken()
    {
        QFETCH(QByteArray, library);
        QFETCH(bool, present);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("libquortext.so"));
        if (present) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(library);
        }
        Monkey::setTextCatalogueLibrary(path);
        playEverything([] {});
        Monkey::setTextCatalogueLibrary(QString());
        QVERIFY(!TextCatalogue);
    }

    // A settings file that cannot be used: the program starts with the defaults, at once,
    // every window opens, and the file is left as it was.
    void settingsFileBroken_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QRandomGenerator random(5);
        QTest::newRow("not JSON") << QByteArray("{\"hives\": {\"-2147483647\": ");
        QTest::newRow("wrong shape") << QByteArray("[\"ENGLISH\", \"KOREAN\"]");
        QTest::newRow("random bytes") << randomBytes(random, 4096);
        QTest::newRow("empty") << QByteArray("");
    }
    void settingsFileBroken()
    {
        QFETCH(QByteArray, bytes);
        const QString path = clsREGISTRY::defaultSettingsFile();
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QElapsedTimer clock;
        clock.start();
        mdiPROGMAIN* frame = Monkey::startSession();
        const qint64 startMs = clock.elapsed();
        QCOMPARE(WordVariant, QStringLiteral("AMERICAN"));
        QCOMPARE(HelpLanguage, QStringLiteral("ENGLISH"));
        QVERIFY(!QApplication::activeModalWidget()); // nothing shown about it
        for (FormId id : kForms) {
            showChildForm(id);
            QVERIFY(frame->currentForm());
            QCOMPARE(frame->currentForm()->objectName(), m_formNames.at(kForms.indexOf(id)));
        }
        mdiPROGMAIN::setProgramEnd([](int) {});
        Monkey::endSession(frame);
        mdiPROGMAIN::setProgramEnd(nullptr);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QVERIFY2(startMs < 5000, qPrintable(QString::number(startMs))); // loose: a hang, not speed
    }

    // The language dialog confirmed on a full disk: both saves fail, the settings file is left
    // exactly as it was (not emptied, not moved aside), and the choice holds for this run.
    void fullDiskWhileTheLanguageDialogSaves()
    {
        if (!FullDisk::available())
            QSKIP("the full-disk shim is not preloaded (run through ctest, which sets LD_PRELOAD)");
        writeSettings(QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"));
        const QString path = clsREGISTRY::defaultSettingsFile();
        const QByteArray before = fileBytes(path);
        mdiPROGMAIN* frame = Monkey::startSession();
        {
            FullDisk full(QFileInfo(path).absolutePath());
            QTimer::singleShot(0, frame, [] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                clickOn(dialog->findChild<picbtn*>(QStringLiteral("btnpAMERICAN")));
                clickOn(dialog->findChild<picbtn*>(QStringLiteral("btnpKOREAN")));
                clickOn(dialog->findChild<picbtn*>(QStringLiteral("btnpOK")));
                // The save failed: the dialog stays open and says so; Close keeps the choice.
                QLabel* notice = dialog->findChild<QLabel*>(QStringLiteral("lblSAVEFAILED"));
                QVERIFY(dialog->isVisible() && notice && notice->isVisible());
                clickOn(dialog->findChild<picbtn*>(QStringLiteral("btnpCANCEL")));
            });
            runLanguageDialog(frame);
        }
        QCOMPARE(fileBytes(path), before);
        QVERIFY(QDir(QFileInfo(path).absolutePath()).entryList({ "settings.json.broken*" }).isEmpty());
        QCOMPARE(WordVariant, QStringLiteral("AMERICAN"));
        QCOMPARE(InterfaceText(TextId::Ok), QStringLiteral("확인"));
        mdiPROGMAIN::setProgramEnd([](int) {});
        Monkey::endSession(frame);
        mdiPROGMAIN::setProgramEnd(nullptr);
    }

    // A child hammering one letter of the alphabet lesson while it speaks: 500 clicks, queued
    // as the window system queues them. The sound calls nest no deeper than a few levels, and
    // the program stops talking soon after the last click.
    void hammeringALetterDuringSounds()
    {
        if (qgetenv("SDL_AUDIODRIVER") != "dummy")
            QSKIP("plays through the dummy sound device");
        constexpr int kClicks = 500;
        constexpr int kClickEveryMs = 25;
        auto* probe = new NestingProbe;
        setSoundOutput(std::unique_ptr<SoundOutput>(probe));
        mdiPROGMAIN* frame = Monkey::startSession();
        mdiPROGMAIN::setProgramEnd([](int) {});
        showChildForm(frmLESSALPH::kFormId);
        QPointer<picbtn> letter = frame->currentForm()->findChild<picbtn*>(QStringLiteral("btnpLETTERS(3)"));
        QVERIFY(letter);
        int queued = 0;
        QElapsedTimer clicking;
        QElapsedTimer sinceLastClick;
        // The presses that reach the letter, by the sound event run they were handled in.
        QMap<quint64, int> pressesInRun;
        PressWatch watch(letter->faceWidget(), [&pressesInRun] { ++pressesInRun[soundEventRunSerial()]; });
        QTimer hammer;
        QObject::connect(&hammer, &QTimer::timeout, [&] {
            // kClicks given while a sound blocked the program are queued all at once.
            while (letter && queued < kClicks && queued * kClickEveryMs <= clicking.elapsed()) {
                Monkey::queueClicks(letter, 1);
                ++queued;
            }
            if (queued == kClicks && !sinceLastClick.isValid())
                sinceLastClick.start();
        });
        clicking.start();
        hammer.start(kClickEveryMs);
        QTRY_VERIFY_WITH_TIMEOUT(sinceLastClick.isValid() && soundNestingDepth() == 0, 600000);
        QCoreApplication::sendPostedEvents(); // whatever was still queued
        QTRY_VERIFY_WITH_TIMEOUT(soundNestingDepth() == 0, 600000);
        hammer.stop();
        const qint64 talkingAfterMs =
            probe->lastEnd.isValid() ? qMax<qint64>(0, sinceLastClick.elapsed() - probe->lastEnd.elapsed()) : 0;
        // With one press per sound event run, no run handles two of the clicks queued while a
        // sound played; handled one after another in that run, many would be.
        int mostInOneRun = 0;
        for (auto it = pressesInRun.begin(); it != pressesInRun.end(); ++it)
            if (it.key() != 0)
                mostInOneRun = qMax(mostInOneRun, it.value());
        int handled = 0;
        for (int n : pressesInRun)
            handled += n;
        qInfo("%d clicks: %d handled, at most %d in one sound event run, deepest nesting %d, speech for %lld ms "
              "after the last click",
            queued, handled, mostInOneRun, probe->deepest, static_cast<long long>(talkingAfterMs));
        Monkey::endSession(frame);
        mdiPROGMAIN::setProgramEnd(nullptr);
        QVERIFY2(probe->deepest <= 3, qPrintable(QString::number(probe->deepest)));
        QVERIFY2(talkingAfterMs <= 5000, qPrintable(QString::number(talkingAfterMs)));
        QCOMPARE(mostInOneRun, 1);
    }

    // SDL's disk driver writing into a FIFO: read by nobody (the open blocks), or opened but no
    // longer read (the device stops taking samples). The sound returns within a bounded time,
    // and closing the program ends it.
    void stalledSoundDevice_data()
    {
        QTest::addColumn<bool>("readerOpen");
        QTest::newRow("the open blocks") << false;
        QTest::newRow("the device stops taking samples") << true;
    }
    void stalledSoundDevice()
    {
        QFETCH(bool, readerOpen);
        QTemporaryDir dir;
        const QString device = dir.filePath(QStringLiteral("device"));
        QCOMPARE(::mkfifo(QFile::encodeName(device).constData(), 0600), 0);
        const int reader = readerOpen ? ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK) : -1;
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), device);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(STALLED_DEVICE_PROBE), {});
        const bool ended = probe.waitForFinished(120000);
        if (!ended)
            probe.kill();
        probe.waitForFinished();
        if (reader >= 0)
            ::close(reader);
        const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
        QVERIFY2(ended, qPrintable(QStringLiteral("the program did not end; it wrote: ") + output));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        const QStringList words = output.trimmed().split(QLatin1Char(' '));
        QVERIFY2(words.size() == 4 && words[0] == QLatin1String("played"), qPrintable(output));
        qInfo("%s", qPrintable(output.trimmed()));
        // The wait is bounded by a few seconds; a hang would never end, so the limit is generous.
        QVERIFY2(words[1].toLongLong() < 20000, qPrintable(output));
        // While the open blocks, the window's events go on (a timer kept firing).
        if (!readerOpen)
            QVERIFY2(words[3].toInt() > 0, qPrintable(output));
    }

    // A settings path that is a FIFO or a device: the program starts at once with the defaults
    // and every window opens; the same when the path becomes one while the program runs. An
    // animation that is a FIFO leaves its view empty instead of freezing the lesson.
    void notRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("midRun");
        for (const char* kind : { "FIFO", "/dev/zero", "/dev/urandom" }) {
            QTest::addRow("%s at start-up", kind) << QString(kind) << false;
            QTest::addRow("%s while running", kind) << QString(kind) << true;
        }
    }
    void notRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, midRun);
        const QString path = clsREGISTRY::defaultSettingsFile();
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!midRun)
            makeSpecial(path, kind);
        QElapsedTimer clock;
        clock.start();
        mdiPROGMAIN* frame = Monkey::startSession();
        mdiPROGMAIN::setProgramEnd([](int) {});
        if (midRun)
            makeSpecial(path, kind);
        for (FormId id : kForms) {
            showChildForm(id);
            QVERIFY(frame->currentForm());
            QCOMPARE(frame->currentForm()->objectName(), m_formNames.at(kForms.indexOf(id)));
        }
        QTemporaryDir dir;
        const QString gif = dir.filePath(QStringLiteral("A - Ucase.gif"));
        makeSpecial(gif, kind);
        GifView view(nullptr, QStringLiteral("view"), QRect(0, 0, 100, 100));
        view.Navigate2(gif);
        QVERIFY(!view.movie());
        Monkey::endSession(frame);
        mdiPROGMAIN::setProgramEnd(nullptr);
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed()))); // loose: a hang, not speed
        QVERIFY(QFileInfo(path).isSymLink() || !QFileInfo(path).isFile()); // still what it was
        QFile::remove(path);
    }

    // The settings file turns unreadable while the program runs: every window keeps the
    // language in use.
    void settingsUnreadableMidRunKeepsTheLanguage()
    {
        writeSettings(QStringLiteral("ENGLISH"), QStringLiteral("KOREAN"));
        mdiPROGMAIN* frame = Monkey::startSession();
        mdiPROGMAIN::setProgramEnd([](int) {});
        const QString path = clsREGISTRY::defaultSettingsFile();
        makeSpecial(path, QStringLiteral("folder"));
        for (FormId id : kForms) {
            showChildForm(id);
            QVERIFY(frame->currentForm());
        }
        QCOMPARE(InterfaceText(TextId::Ok), QStringLiteral("확인"));
        Monkey::endSession(frame);
        mdiPROGMAIN::setProgramEnd(nullptr);
        QDir(path).removeRecursively();
    }

    // Run with SDL_AUDIODRIVER naming no driver, or a device that cannot be opened: every
    // sound of every window is silence and returns at once.
    void noSoundDevice()
    {
        const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
        if (driver == "dummy")
            QSKIP("needs a missing or unopenable sound device (see tests/robustness/CMakeLists.txt)");
        // The library loads once, as the first activity opens, and the first sound may wait for
        // it; what is checked here is that a missing device costs nothing at each sound.
        soundLibrary();
        auto* sounds = new DamagedSoundCheck(QStringLiteral("*"));
        setSoundOutput(std::unique_ptr<SoundOutput>(sounds));
        QElapsedTimer clock;
        clock.start();
        playEverything([] {});
        qInfo("%d sounds, the longest %lld ms, the whole run %lld ms", sounds->played,
            static_cast<long long>(sounds->longestMs), static_cast<long long>(clock.elapsed()));
        QVERIFY(sounds->played > 0);
        QCOMPARE(sounds->sounded, 0);
        QVERIFY2(sounds->longestMs < kHangMs, qPrintable(QString::number(sounds->longestMs)));
    }
};

PELLARO_TEST_MAIN(TestFaults)
#include "test_faults.moc"

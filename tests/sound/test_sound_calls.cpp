// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Which resource each sound operation plays, and how interface events run around a sound:
// events already waiting run before it, a click given while it plays is handled after it, and a
// handler may lose its window while its sound plays.

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMap>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <thread>

#include "WavImage.h"
#include "content/ResourceStore.h"
#include "content/Sounds.h"
#include "support/TestSupport.h"

using SoundCall = std::function<void()>;
Q_DECLARE_METATYPE(SoundCall)

namespace {

// Each input event carries a time of its own, as the window system's do.
std::atomic<quint64> g_timestamp { 0 };

// A left click on the middle of a button, sent through the event queue as the window system
// delivers one. post() may be called from any thread.
class Click {
public:
    explicit Click(QPushButton* button)
        : m_button(button), m_at(button->width() / 2.0, button->height() / 2.0), m_global(button->mapToGlobal(m_at))
    {
    }
    void post() const
    {
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            auto* event = new QMouseEvent(type, m_at, m_global, Qt::LeftButton, held, Qt::NoModifier);
            event->setTimestamp(++g_timestamp);
            QCoreApplication::postEvent(m_button, event);
        }
    }

private:
    QPushButton* m_button;
    QPointF m_at;
    QPointF m_global;
};

// A press and release of Space on the button that has the focus.
void postSpace(QWidget* button)
{
    for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        auto* event = new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        event->setTimestamp(++g_timestamp);
        QCoreApplication::postEvent(button, event);
    }
}

} // namespace

class TestSoundCalls : public QObject {
    Q_OBJECT
    RecordingSoundOutput* m_recorder = nullptr;

private slots:
    void init() { m_recorder = installRecordingSound(); }
    void cleanup()
    {
        ResourceStore::clearOverrides();
        setSoundsMuted(false);
    }

    void playsTheNamedResource_data()
    {
        QTest::addColumn<SoundCall>("call");
        QTest::addColumn<QString>("expected");
        QTest::newRow("word with a blank") << SoundCall([] { WordSoundPlay("Ice cream"); }) << "WORDS/ICECREAM";
        QTest::newRow("word with blanks, mixed case")
            << SoundCall([] { WordSoundPlay("Knife and Fork"); }) << "WORDS/KNIFEANDFORK";
        QTest::newRow("word") << SoundCall([] { WordSoundPlay("Airplane"); }) << "WORDS/AIRPLANE";
        QTest::newRow("letter") << SoundCall([] { LetterSoundPlay("Q"); }) << "LETTERS/Q";
        QTest::newRow("letter in small case") << SoundCall([] { LetterSoundPlay("q"); }) << "LETTERS/Q";
        QTest::newRow("effect") << SoundCall([] { EffectPlay("Pop"); }) << "AUDIO/POP";
        QTest::newRow("win") << SoundCall(EffectWin) << "AUDIO/WIN";
        QTest::newRow("bell high") << SoundCall(EffectBellHigh) << "AUDIO/BELLHIGH";
        QTest::newRow("loose") << SoundCall(EffectLoose) << "AUDIO/LOOSE";
        QTest::newRow("click") << SoundCall(EffectClick) << "AUDIO/CLICK";
        QTest::newRow("button") << SoundCall(EffectButton) << "AUDIO/BUTTON";
    }
    void playsTheNamedResource()
    {
        QFETCH(SoundCall, call);
        QFETCH(QString, expected);
        call();
        QCOMPARE(m_recorder->played, QStringList { expected });
    }

    // Nothing is played for a name that no resource has, including a letter or word looked up
    // in the wrong type.
    void missingResourcePlaysNothing_data()
    {
        QTest::addColumn<SoundCall>("call");
        QTest::newRow("effect") << SoundCall([] { EffectPlay("NOSUCHSOUND"); });
        QTest::newRow("letter that is a word") << SoundCall([] { LetterSoundPlay("APPLE"); });
        QTest::newRow("word that is an effect") << SoundCall([] { WordSoundPlay("Win"); });
        QTest::newRow("empty word") << SoundCall([] { WordSoundPlay("   "); });
        QTest::newRow("removed resource") << SoundCall([] {
            ResourceStore::setOverride("WORDS", "APPLE", std::nullopt);
            WordSoundPlay("Apple");
        });
    }
    void missingResourcePlaysNothing()
    {
        QFETCH(SoundCall, call);
        call();
        QVERIFY(m_recorder->played.isEmpty());
    }

    void eventsWaitingBeforeASoundRunFirst()
    {
        QStringList happened;
        QTimer::singleShot(0, this, [&] { happened << "event"; });
        m_recorder->duringPlay = [&](const QString& sound) { happened << sound; };
        LetterSoundPlay("A");
        WordSoundPlay("Airplane");
        QCOMPARE(happened, (QStringList { "event", "LETTERS/A", "WORDS/AIRPLANE" }));
    }

    void clickDuringSoundIsHandledAfterIt()
    {
        QPushButton button("Next");
        button.resize(80, 30);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QStringList happened;
        connect(&button, &QPushButton::clicked, this, [&] { happened << "click"; });
        const Click click(&button);
        m_recorder->duringPlay = [&](const QString& sound) {
            click.post();
            happened << sound + " ends";
        };
        WordSoundPlay("Airplane");
        // Handled after the sound and before the call returned.
        QCOMPARE(happened, (QStringList { "WORDS/AIRPLANE ends", "click" }));
    }

    // Three presses given while one sound plays: the event run after the sound takes the first
    // and drops the other two, which would otherwise be handled one after another in that run,
    // each with sounds of its own. The next sound's run takes a press again.
    void onePressPerSoundEventRun_data()
    {
        QTest::addColumn<QStringList>("presses"); // "click A", "space B": what is given, in order
        QTest::newRow("three clicks on three buttons") << QStringList { "click A", "click B", "click C" };
        QTest::newRow("three clicks on one button") << QStringList { "click A", "click A", "click A" };
        QTest::newRow("a click, then two keys") << QStringList { "click A", "space B", "space B" };
        QTest::newRow("a key, then two clicks") << QStringList { "space B", "click A", "click C" };
    }
    void onePressPerSoundEventRun()
    {
        QFETCH(QStringList, presses);
        QWidget window;
        QMap<QString, QPushButton*> buttons;
        for (const char* name : { "A", "B", "C" }) {
            auto* button = new QPushButton(name, &window);
            button->setGeometry(10 + 90 * int(buttons.size()), 10, 80, 30);
            buttons[name] = button;
        }
        window.resize(300, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        buttons["B"]->setFocus();
        QStringList happened;
        for (auto it = buttons.begin(); it != buttons.end(); ++it)
            connect(it.value(), &QPushButton::clicked, this, [&happened, name = it.key()] { happened << name; });
        const auto give = [&](const QString& press) {
            QPushButton* button = buttons.value(press.section(' ', 1));
            if (press.startsWith("click"))
                Click(button).post();
            else
                postSpace(button);
        };
        m_recorder->duringPlay = [&](const QString& sound) {
            if (sound != QLatin1String("WORDS/AIRPLANE"))
                return;
            for (const QString& press : presses)
                give(press);
            happened << "word ends";
        };
        WordSoundPlay("Airplane");
        QCoreApplication::processEvents(); // what the run dropped stays dropped
        QCOMPARE(happened, (QStringList { "word ends", presses.first().section(' ', 1) }));

        happened.clear();
        m_recorder->duringPlay = [&](const QString&) { give(presses.last()); };
        EffectClick();
        QCOMPARE(happened, QStringList { presses.last().section(' ', 1) });
    }

    // The same through the sound device: the click arrives from the window system while the
    // device plays, and is handled only once the word has been heard.
    void clickDuringDeviceSoundIsHandledAfterIt()
    {
        setSoundOutput(nullptr);
        QPushButton button("Next");
        button.resize(80, 30);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        const double wordMs = readWav(ResourceStore::read("WORDS", "AIRPLANE").value()).seconds() * 1000;
        QElapsedTimer clock;
        qint64 clickedAt = -1;
        connect(&button, &QPushButton::clicked, this, [&] { clickedAt = clock.elapsed(); });
        LetterSoundPlay("A"); // the audio system is started; the word's timing is its own
        clock.start();
        const Click click(&button);
        std::thread learner([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            click.post();
        });
        WordSoundPlay("Airplane");
        learner.join();
        QVERIFY2(
            clickedAt >= wordMs, qPrintable(QString("clicked at %1 ms, word lasts %2 ms").arg(clickedAt).arg(wordMs)));
    }

    // A window closed and deleted by an event that runs inside the sound call: the call ends
    // normally and the handler finds its window gone.
    void windowClosedWhileItsHandlerPlays()
    {
        auto* form = new QWidget;
        form->show();
        QPointer<QWidget> alive(form);
        bool handlerSawClosed = false;
        auto handler = [&] {
            QTimer::singleShot(0, [form] { delete form; });
            WordSoundPlay("Ice cream");
            EffectClick();
            handlerSawClosed = alive.isNull();
        };
        handler();
        QVERIFY(handlerSawClosed);
        QCOMPARE(m_recorder->played, (QStringList { "WORDS/ICECREAM", "AUDIO/CLICK" }));
    }

    // Muted, nothing reaches the output, and events run at the same points as when the sounds
    // play: what follows the sounds happens in the same order.
    void mutedSoundsKeepTheSequence()
    {
        const auto run = [this] {
            QStringList happened;
            QTimer::singleShot(0, this, [&] { happened << "event"; });
            LetterSoundPlay("A");
            happened << "after letter";
            QTimer::singleShot(0, this, [&] { happened << "second event"; });
            WordSoundPlay("Airplane");
            EffectWin();
            happened << "after word";
            return happened;
        };
        const QStringList heard = run();
        QCOMPARE(m_recorder->played, (QStringList { "LETTERS/A", "WORDS/AIRPLANE", "AUDIO/WIN" }));
        m_recorder->played.clear();
        setSoundsMuted(true);
        QVERIFY(soundsMuted());
        QCOMPARE(run(), heard);
        QVERIFY(m_recorder->played.isEmpty());
        setSoundsMuted(false);
        EffectClick();
        QCOMPARE(m_recorder->played, QStringList { "AUDIO/CLICK" });
    }
};

PELLARO_TEST_MAIN(TestSoundCalls)
#include "test_sound_calls.moc"

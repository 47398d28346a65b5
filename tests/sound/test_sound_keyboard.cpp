// Pressing a button with Enter or Space sends the sound device the very bytes a click does, in
// the same order (SDL's disk driver writes them into a pipe that the test reads).

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "DevicePipe.h"
#include "app/ChildForm.h"
#include "app/mdiPROGMAIN.h"
#include "app/modPROGMAIN.h"
#include "content/SoundOutput.h"
#include "controls/picbtn.h"
#include "support/TestSupport.h"

namespace {

// The device's bytes without the silence that it adds around each sound (its first buffer and
// the padding of its last one vary with timing): long runs of a silent sample value go.
QByteArray withoutSilence(const QByteArray& bytes)
{
    QByteArray kept;
    qsizetype i = 0;
    while (i < bytes.size()) {
        qsizetype run = i;
        while (run < bytes.size() && bytes[run] == bytes[i])
            ++run;
        const bool silent = bytes[i] == char(0x00) || bytes[i] == char(0x80);
        if (!silent || run - i < 256)
            kept.append(bytes.mid(i, run - i));
        i = run;
    }
    return kept;
}

} // namespace

class TestSoundKeyboard : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<DevicePipe> m_pipe;
    mdiPROGMAIN* m_frame = nullptr;

    // All that the device has been given so far, once the reader has caught up.
    QByteArray heard() const
    {
        QByteArray last = m_pipe->heard();
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 150) {
            QTest::qWait(10);
            if (m_pipe->heard().size() != last.size()) {
                last = m_pipe->heard();
                quiet.restart();
            }
        }
        return last;
    }

    // The bytes that pressing `tile` of a freshly opened alphabet lesson gives the device.
    QByteArray bytesOfPress(const QString& tile, const std::function<void(picbtn*)>& press)
    {
        m_frame->ShowChild(FormId::Alphabet);
        const qsizetype before = heard().size();
        picbtn* button = FindControl<picbtn>(m_frame->CurrentChild(), tile);
        if (!button)
            return {};
        press(button);
        return heard().mid(before);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("disk"));
        const QString path = m_dir.filePath(QStringLiteral("device"));
        qputenv("SDL_DISKAUDIOFILE", path.toLocal8Bit());
        m_pipe = std::make_unique<DevicePipe>(path);
        InitialiseSharedState();
        m_frame = StartTestFrame();
        SetSoundOutput(nullptr); // the sound device, not a recorder
    }
    void cleanupTestCase()
    {
        EndTestFrame(m_frame);
        m_pipe.reset();
    }

    void keysSoundAsAClick_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::newRow("B") << "btnpLETTERS(1)";
    }
    void keysSoundAsAClick()
    {
        QFETCH(QString, tile);
        const QByteArray click = withoutSilence(bytesOfPress(tile, [](picbtn* b) { ClickOn(b); }));
        QVERIFY(click.size() > 1000);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            const QByteArray pressed = withoutSilence(bytesOfPress(tile, [key](picbtn* b) {
                b->FaceWidget()->setFocus();
                QTest::keyClick(b->FaceWidget(), key);
            }));
            QCOMPARE(pressed.size(), click.size());
            QVERIFY(pressed == click);
        }
    }
};

PELLARO_TEST_MAIN(TestSoundKeyboard)
#include "test_sound_keyboard.moc"
